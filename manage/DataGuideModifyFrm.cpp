#include "manage/DataGuideModifyFrm.h"

#include "core/manage/ManageStatements.h"
#include "core/store/BankBackup.h"
#include "core/store/DrvHelper.h"
#include "manage/DataManagerFrm.h"
#include "widgets/Controls.h"
#include "widgets/Dialogs.h"
#include "widgets/ErrorGuard.h"
#include "widgets/GuideChanges.h"
#include "widgets/WindowRegistry.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QShowEvent>

TFrmDataGuideModify::TFrmDataGuideModify(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("TFrmDataGuideModify"));
    setWindowTitle(QStringLiteral("修改引导信息"));
    edTitle = Named(new QLineEdit(this), "edTitle");
    edTitle->setFont(PixelFont(16));
    memContent = Named(new QPlainTextEdit(this), "memContent");
    memContent->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    lblMsg = Named(new QLabel(QStringLiteral("lblMsg"), this), "lblMsg");
    lblMsg->setWordWrap(true);
    btnAdd = MakeButton(this, "btnAdd", QStringLiteral("增加"), QRect());
    btnModify = MakeButton(this, "btnModify", QStringLiteral("修改"), QRect());
    btnDelete = MakeButton(this, "btnDelete", QStringLiteral("删除"), QRect());
    btnClose = MakeButton(this, "btnClose", QStringLiteral("关闭"), QRect());

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(lblMsg, 1);
    buttons->addWidget(btnAdd);
    buttons->addWidget(btnModify);
    buttons->addWidget(btnDelete);
    buttons->addWidget(btnClose);
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(MakeLabel(this, "sLabel1", QStringLiteral("标题："), QPoint()), 0, 0);
    layout->addWidget(edTitle, 0, 1);
    layout->addWidget(MakeLabel(this, "sLabel2", QStringLiteral("内容："), QPoint()), 1, 0, Qt::AlignTop);
    layout->addWidget(memContent, 1, 1);
    layout->addLayout(buttons, 2, 0, 1, 2);
    layout->setRowStretch(1, 1);
    resize(624, 499);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    for (QPushButton* button : findChildren<QPushButton*>())
        KeepRoomForText(button);
    connect(btnAdd, &QPushButton::clicked, this, Guarded([this] { btnAddClick(); }));
    connect(btnModify, &QPushButton::clicked, this, Guarded([this] { btnModifyClick(); }));
    connect(btnDelete, &QPushButton::clicked, this, Guarded([this] { btnDeleteClick(); }));
    connect(btnClose, &QPushButton::clicked, this, Guarded([this] { btnCloseClick(); }));
}

void TFrmDataGuideModify::LoadArticle() {
    const std::optional<qint64> id = WholeNumber(GuideId);
    if (!id) {
        lblMsg->setText(ArticleIdNotWholeNumberMessage(GuideId));
        return;
    }
    m_loadedId.reset(); // a load that fails leaves no article to change
    const std::optional<GuideArticle> article = ReadEditedArticle(GuideTable, *id);
    m_loadedTable = GuideTable;
    m_loadedId = *id;
    if (!article)
        return;
    edTitle->setText(article->title);
    edTitle->setCursorPosition(0);
    m_contentLoaded = article->content;
    memContent->setPlainText(m_contentLoaded);
    m_contentShown = memContent->toPlainText();
}

QString TFrmDataGuideModify::contentToStore() const {
    return TextToStore(memContent->toPlainText(), m_contentShown, m_contentLoaded);
}

void TFrmDataGuideModify::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!event->spontaneous())
        m_backedUp = false;
}

void TFrmDataGuideModify::backUpBeforeFirstChange() {
    if (m_backedUp)
        return;
    BackupBank(QStringLiteral("修改指导信息"));
    m_backedUp = true;
}

void TFrmDataGuideModify::btnAddClick() {
    backUpBeforeFirstChange();
    if (!DrvExec(GuideAddSql(GuideTable, edTitle->text(), contentToStore()))) {
        lblMsg->setText(QStringLiteral("增加失败！"));
        return;
    }
    FrmDataManager->LoadGuideList();
    emit GuideChanges()->changed();
    edTitle->clear();
    memContent->clear();
    lblMsg->setText(QStringLiteral("增加成功！"));
}

void TFrmDataGuideModify::btnModifyClick() {
    const std::optional<qint64> id = WholeNumber(GuideId);
    if (!id) {
        lblMsg->setText(QStringLiteral("修改失败！") + ArticleIdNotWholeNumberMessage(GuideId));
        return;
    }
    if (!m_loadedId || *m_loadedId != *id || m_loadedTable != GuideTable) {
        lblMsg->setText(QStringLiteral("修改失败！请先在列表中双击要修改的文章。"));
        return;
    }
    backUpBeforeFirstChange();
    const int changed = DrvExecChanges(GuideChangeSql(GuideTable, edTitle->text(), contentToStore(), *id));
    if (changed < 0) {
        lblMsg->setText(QStringLiteral("修改失败！"));
        return;
    }
    if (changed == 0) {
        lblMsg->setText(QStringLiteral("修改失败！") + NoArticleChangedMessage(*id));
        return;
    }
    FrmDataManager->LoadGuideList();
    emit GuideChanges()->changed();
    close();
}

void TFrmDataGuideModify::btnDeleteClick() {
    const std::optional<qint64> id = WholeNumber(GuideId);
    if (!id || !m_loadedId || *m_loadedId != *id || m_loadedTable != GuideTable) {
        lblMsg->setText(QStringLiteral("删除失败！请先在列表中双击要删除的文章。"));
        return;
    }
    if (!Dialogs::Confirm(this, QStringLiteral("删除文章“%1”？").arg(edTitle->text())))
        return;
    backUpBeforeFirstChange();
    const int changed = DrvExecChanges(GuideDeleteSql(GuideTable, *id));
    if (changed < 0) {
        lblMsg->setText(QStringLiteral("删除失败！"));
        return;
    }
    m_loadedId.reset();
    FrmDataManager->LoadGuideList();
    emit GuideChanges()->changed();
    edTitle->clear();
    memContent->clear();
    lblMsg->setText(changed == 0 ? QStringLiteral("删除失败！") + NoArticleChangedMessage(*id)
                                 : QStringLiteral("删除成功！"));
}

void TFrmDataGuideModify::btnCloseClick() {
    close();
}
