// Empty, which every CLEAR calls: it empties the text boxes and lists it
// names, in order, and nothing else; a name that is not a text box or a
// list box on the form fails loudly.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "driver/host.h"
#include "forms/form.h"

namespace {

using namespace toolbox;
namespace row = toolbox::table;

// Two boxes and two lists, all filled, and a picture box and a button that
// are neither.
class Emptying : public ::testing::Test {
 protected:
  Emptying()
      : tool_{.name = "clear",
              .title = "clear",
              .form = {.width = 6000,
                       .height = 4000,
                       .objects = {row::TextBox("Text1").At(120, 120).Size(1500, 400),
                                   row::TextBox("Text2").At(120, 720).Size(1500, 800).MultiLine(),
                                   row::ListBox("List1").At(2000, 120).Size(1500, 1500),
                                   row::ListBox("List2").At(4000, 120).Size(1500, 1500),
                                   row::PictureBox("Picture1").At(120, 2000).Size(1500, 1500),
                                   row::CommandButton("Command1", "CLEAR")
                                       .At(2000, 2000)
                                       .Size(1500, 500)}}},
        host_(tool_, {.message = nullptr, .end = nullptr}) {
    Fill();
  }

  void Fill() {
    form().Get<TextBox>("Text1").SetText("12");
    form().Get<TextBox>("Text2").SetText("one\r\ntwo");
    for (const char* list : {"List1", "List2"}) form().Get<ListBox>(list).Clear();
    for (const char* item : {"3", "5"}) form().Get<ListBox>("List1").AddItem(item);
    form().Get<ListBox>("List2").AddItem("7");
  }

  Form& form() { return host_.TheForm(); }
  // What each box and list holds: its text, or its lines joined by "|".
  std::vector<std::string> Held() {
    std::vector<std::string> held;
    for (const char* box : {"Text1", "Text2"}) held.push_back(form().Get<TextBox>(box).Text());
    for (const char* list : {"List1", "List2"}) {
      const ListBox& box = form().Get<ListBox>(list);
      std::string lines;
      for (std::size_t i = 0; i < box.ListCount(); ++i) lines += (i ? "|" : "") + box.List(i);
      held.push_back(lines);
    }
    return held;
  }

 private:
  ToolDefinition tool_;
  FormHost host_;
};

TEST_F(Emptying, TheNamedBoxesAndListsAndNothingElse) {
  Empty(form(), {"List1", "Text2"});
  EXPECT_EQ(Held(), (std::vector<std::string>{"12", "", "", "7"}));
  Empty(form(), {"Text1", "List2"});
  EXPECT_EQ(Held(), (std::vector<std::string>{"", "", "", ""}));
  EXPECT_EQ(form().Get<ListBox>("List1").ListCount(), 0u);
}

// A name the form lacks, or a control that is neither a text box nor a list
// box, throws where it stands: the names before it are emptied, in order,
// and the ones after it are left as they were.
TEST_F(Emptying, FailsLoudlyAtANameThatIsNoBoxOrList) {
  for (const char* wrong : {"Text9", "list1", "Picture1", "Command1"}) {
    SCOPED_TRACE(wrong);
    Fill();
    EXPECT_THROW(Empty(form(), {"Text1", wrong, "List1"}), std::logic_error);
    EXPECT_EQ(Held(), (std::vector<std::string>{"", "one\r\ntwo", "3|5", "7"}));
  }
}

}  // namespace
