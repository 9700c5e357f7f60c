#include "exam/SubmitFrm.h"

#include "exam/Mock2Frm.h"
#include "widgets/Controls.h"
#include "widgets/ErrorGuard.h"
#include "widgets/Icons.h"
#include "widgets/Skins.h"
#include "widgets/WindowRegistry.h"

#include <QGuiApplication>
#include <QScreen>
#include <QShowEvent>

TFrmSubmit::TFrmSubmit(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("TFrmSubmit"));
    setWindowTitle(QStringLiteral("考试确认"));
    setFixedSize(461, 444);
    setModal(true);
    imgConfirmation = Named(new QLabel(this), "Image1");
    imgConfirmation->setGeometry(0, 0, 460, 442);
    SetSvgPictureWhenShown(imgConfirmation, QStringLiteral(":/exam/submit.svg"), QSize(460, 442));
    lblUnanswered = Named(new QLabel(this), "lblUnanswered");
    lblUnanswered->setGeometry(24, 342, 412, 28);
    lblUnanswered->setAlignment(Qt::AlignCenter);
    lblUnanswered->setFont(PixelFont(17, true));
    SetTextTone(lblUnanswered, QStringLiteral("alert"));
    btnSubmit = MakeButton(this, "btnSubmit", QStringLiteral("确认提交"), {70, 376, 130, 44}, 17);
    btnGOON = MakeButton(this, "btnGOON", QStringLiteral("继续考试"), {260, 376, 130, 44}, 17);
    connect(btnSubmit, &QPushButton::clicked, this, Guarded([this] { btnSubmitClick(); }));
    connect(btnGOON, &QPushButton::clicked, this, [this] { btnGOONClick(); });
}

void TFrmSubmit::OpenOverExam() {
    const int left = FrmMock2->UnansweredCount();
    lblUnanswered->setText(left > 0 ? QStringLiteral("还有 %1 题未作答").arg(left) : QString());
    show();
    raise();
    activateWindow();
}

void TFrmSubmit::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    move(screen.center() - rect().center());
}

void TFrmSubmit::btnSubmitClick() {
    FrmMock2->SubmitPaper();
    hide();
}

void TFrmSubmit::btnGOONClick() {
    hide();
}
