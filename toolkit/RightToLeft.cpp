#include "toolkit/RightToLeft.h"

#include <QAbstractScrollArea>
#include <QWidget>

namespace toolkit {
namespace {

void MirrorChildren(QWidget* container)
{
    for (QWidget* child : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow()) continue;
        // A layout mirrors its own; a scroll area places its viewport and
        // bars by the direction already.
        if (!container->layout()) child->move(container->width() - child->x() - child->width(), child->y());
        if (!qobject_cast<QAbstractScrollArea*>(child)) MirrorChildren(child);
    }
}

}  // namespace

void MirrorWhereRightToLeft(QWidget* form)
{
    if (form->isRightToLeft()) MirrorChildren(form);
}

}  // namespace toolkit
