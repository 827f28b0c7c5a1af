#pragma once

#include <QIcon>
#include <QImage>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "forms/description.h"

namespace toolbox::detail {

// A window icon drawn from vectors, at the sizes title bars and task bars
// use, on the calling thread.
QIcon SvgIcon(const std::string& svg);

// What building the window of a form needs that threads can do while the
// widgets are built: the window's own icon drawn from its vectors (the same
// pixels as SvgIcon), and for a form with a menu bar Qt's image readers,
// which the bar loads for its overflow button's icon (every image format
// plugin, looked through for one that reads it). Where no thread starts,
// each is done where it is needed, as before.
class WindowAhead {
 public:
  explicit WindowAhead(const FormDescription& form);
  ~WindowAhead();
  WindowAhead(const WindowAhead&) = delete;
  WindowAhead& operator=(const WindowAhead&) = delete;

  // Starts the threads, once the first widget is made: that widget maps and
  // faults in most of what Qt's widgets use, and a plugin loaded beside it
  // held it up by as long as the loading took. Later calls do nothing.
  void Begin();

  // The form's icon, waited for; null where the form has none of its own.
  QIcon Icon();

 private:
  std::string svg_;
  bool menu_;
  bool begun_ = false;
  std::future<std::vector<QImage>> icon_;
  std::thread readers_;
};

}  // namespace toolbox::detail
