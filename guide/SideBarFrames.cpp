#include "guide/SideBarFrames.h"

#include "app/MainFrm.h"
#include "app/SkinFrame.h"
#include "app/Windows.h"
#include "guide/EndFrame.h"
#include "guide/Km1Frame.h"
#include "guide/Km2Frame.h"
#include "guide/Km3Frame.h"
#include "guide/Km4Frame.h"
#include "guide/LawFrame.h"
#include "guide/SelectCarFrame.h"
#include "guide/SignUpGuideFrame.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QTreeWidget>
#include <QVBoxLayout>

QWidget* CreateSideBarFrame(int item) {
    switch (item) {
    case 0:
        return new TFrameSignUpGuide;
    case 1:
        return new TFrameSelectCar;
    case 2:
        return new TFrameKm1;
    case 3:
        return new TFrameKm2;
    case 4:
        return new TFrameKm3;
    case 5:
        return new TFrameKm4;
    case 6:
        return new TFrameEnd;
    case 7:
        return new TFrameLaw;
    case 8:
        return new TFrameSkin;
    default:
        return nullptr;
    }
}

namespace {
QIcon listIcon(int index) {
    return FrmMain ? FrmMain->imgLst.value(index) : QIcon();
}
} // namespace

QIcon PracticeEntryIcon() {
    QIcon icon;
    for (const QSize& size : {QSize(16, 16), QSize(24, 24)}) {
        icon.addPixmap(listIcon(0).pixmap(size), QIcon::Normal);
        icon.addPixmap(listIcon(1).pixmap(size), QIcon::Selected);
    }
    return icon;
}

QIcon ArticleEntryIcon() {
    return listIcon(16);
}

QTreeWidget* MakeFrameTree(QWidget* frame, const QStringList& entries, const QList<QIcon>& icons) {
    auto* tv = new QTreeWidget(frame);
    tv->setObjectName(QStringLiteral("tv"));
    tv->setFrameShape(QFrame::NoFrame);
    tv->setHeaderHidden(true);
    tv->setRootIsDecorated(false);
    tv->setColumnCount(1);
    tv->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tv->setSelectionMode(QAbstractItemView::SingleSelection);
    tv->setIconSize(QSize(16, 16));
    tv->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tv->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int i = 0; i < entries.size(); ++i) {
        auto* entry = new QTreeWidgetItem(tv, QStringList{entries[i]});
        entry->setIcon(0, i < icons.size() ? icons[i] : ArticleEntryIcon());
        entry->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    }
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tv);
    // The frame is as tall as its entries, so the side bar scrolls rather than the tree.
    const int rowHeight = std::max(tv->sizeHintForRow(0), 18);
    tv->setFixedHeight(rowHeight * int(entries.size()) + 4);
    tv->viewport()->installEventFilter(frame);
    return tv;
}

bool IsTreeClick(const QTreeWidget* tv, const QObject* watched, const QEvent* event) {
    if (watched != tv->viewport() || event->type() != QEvent::MouseButtonRelease)
        return false;
    return static_cast<const QMouseEvent*>(event)->button() == Qt::LeftButton;
}

int SelectedEntry(const QTreeWidget* tv) {
    const QList<QTreeWidgetItem*> selected = tv->selectedItems();
    return selected.isEmpty() ? -1 : tv->indexOfTopLevelItem(selected.first());
}

QString SelectedEntryText(const QTreeWidget* tv) {
    const QList<QTreeWidgetItem*> selected = tv->selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->text(0);
}
