// The frames shown under the side-bar items, created the first time an item opens, and what they share:
// one read-only tree `tv` of fixed entries that acts on the selected entry after every click.
#pragma once

#include <QIcon>
#include <QStringList>

class QEvent;
class QObject;
class QTreeWidget;
class QWidget;

// item 0 … 8 in the order of the side bar; nullptr for an unknown item.
QWidget* CreateSideBarFrame(int item);

// Icon of a practice entry (icon 0, icon 1 while selected) and of a heading or article (icon 16).
QIcon PracticeEntryIcon();
QIcon ArticleEntryIcon();

// Fills `frame` with its tree `tv`: no border, no header, no root decoration, read-only.
// `icons` gives one icon per entry; a missing one is the article icon.
QTreeWidget* MakeFrameTree(QWidget* frame, const QStringList& entries, const QList<QIcon>& icons = {});

// True for the end of a left click on the tree's viewport; the tree's selection is then settled.
// The frame watches the viewport with itself as event filter.
bool IsTreeClick(const QTreeWidget* tv, const QObject* watched, const QEvent* event);

// Position of the selected entry, -1 when none is selected.
int SelectedEntry(const QTreeWidget* tv);
QString SelectedEntryText(const QTreeWidget* tv);

// Shows a selector window without blocking; one that is already open is refreshed as at a new showing.
template <typename Selector> void ShowSelector(Selector* window) {
    if (window->isVisible())
        window->FormShow();
    else
        window->show();
    window->activateWindow();
}
