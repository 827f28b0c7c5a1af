#include <QFontMetrics>

#include "forms/builders/builders.h"
#include "forms/column_list_view.h"
#include "forms/list_copy.h"
#include "forms/list_model.h"
#include "forms/list_view.h"

namespace toolbox::detail {

void BuildListBox(const ObjectDescription& object, BuildSite& site) {
  // A list's lines form their columns by counting characters: digits of one
  // width and blanks of half of it, as the forms' own face sets them. That
  // face, like the desktop's list boxes, sets no pair of characters closer
  // than the two alone; kerning would pull a column in behind every "11".
  QFont font = site.FontOf(object);
  font.setKerning(false);
  const QRect place = Geometry(object);

  // Every line is placed by arithmetic, in one column or in several.
  QListView* view = object.columns > 0 ? static_cast<QListView*>(new ColumnListView(site.parent))
                                       : new RowListView(site.parent);
  auto* model = new ListModel(view);
  view->setModel(model);
  view->setUniformItemSizes(true);
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Lines can be selected, several with Shift or Ctrl, and copied.
  view->setSelectionMode(QAbstractItemView::ExtendedSelection);
  AddCopyCommands(view, model);
  view->setTextElideMode(Qt::ElideNone);
  if (object.columns > 0) {
    // Filled column by column; the list scrolls sideways. The columns share
    // the width inside the list's frame.
    view->setResizeMode(QListView::Adjust);
    const int inner = place.width() - 2 * view->frameWidth();
    view->setGridSize(QSize(inner / object.columns, QFontMetrics(font).height()));
  }
  SetColours(view, QPalette::Base, QPalette::Text, object.backColor, object.foreColor);
  site.form.Add(std::make_unique<toolbox::ListBox>(object.name, view, model));
  Settle(view, object, font, place);

  // A list shows whole rows only, its top where the table puts it.
  if (auto* rows = dynamic_cast<RowListView*>(view))
    rows->resize(rows->width(), rows->WholeRowsHeight(rows->height()));
}

}  // namespace toolbox::detail
