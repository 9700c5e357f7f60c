/*
 * Builds the fixed-size notice window shown before the mock exam. It holds a group box with the
 * exam rules, a button that enters the exam and a button that opens the score history. Entering
 * shows the global start window FrmMock1 maximized, then closes this notice. The history button
 * takes its paper subject from FrmMock1->ExamSubject, so that field must be set before the notice
 * is used. Each show the program itself asks for recentres the window and gives the enter button
 * the focus.
 */
#include "exam/Mock0Frm.h"

#include "exam/Mock1Frm.h"
#include "exam/ScoreHistoryFrm.h"
#include "widgets/Controls.h"
#include "widgets/ErrorGuard.h"
#include "widgets/WindowRegistry.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QShowEvent>

namespace {
const QString kNotice = QStringLiteral("100%完全仿真车管所考试比例抽题。\r\n\r\n"
                                       "在练习中尽快适应考试环境，消除考试时的怯考心理。\r\n\r\n"
                                       "组题方式：按公安部规定的比例关系随机抽取、组合。\r\n\r\n"
                                       "合格标准：满分为  100 分，成绩达到  90 分的为合格。");
constexpr int kWidth = 440;
constexpr int kHeight = 300;
} // namespace

TFrmMock0::TFrmMock0(QWidget* parent)
    : QWidget(parent,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("TFrmMock0"));
    setWindowTitle(QStringLiteral("全真模拟"));
    setFixedSize(kWidth, kHeight);
    setFont(PixelFont(13));
    gbNotice = Named(new QGroupBox(QStringLiteral("考试说明"), this), "sGroupBox1");
    // Inset 12 pixels on each side, so the box is 440 - 24 = 416 wide.
    gbNotice->setGeometry(12, 10, kWidth - 24, 220);
    lblNotice = Named(new QLabel(LabelText(kNotice), gbNotice), "sLabel1");
    lblNotice->setFont(PixelFont(14));
    lblNotice->setWordWrap(true);
    lblNotice->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Inset a further 14 pixels on each side inside the box: 416 - 28 = 388 wide.
    lblNotice->setGeometry(14, 28, kWidth - 24 - 28, 180);
    btnEnterExam =
        MakeButton(this, "sSpeedButton1", QStringLiteral("开始考试"), {(kWidth - 130) / 2, 244, 130, 40}, 16);
    connect(btnEnterExam, &QPushButton::clicked, this, [this] { sSpeedButton1Click(); });
    // Right-aligned 12 pixels from the edge: 440 - 12 - 96 = 332.
    btnHistory = MakeButton(this, "btnHistory", QStringLiteral("成绩记录"), {kWidth - 12 - 96, 250, 96, 30},
                            0, QStringLiteral("查看历次模拟考试成绩和通过预测"));
    connect(btnHistory, &QPushButton::clicked, this, Guarded([] {
                ShowScoreHistory(FrmMock1->ExamSubject == 1 ? kSubjectFourPaper : kSubjectOnePaper);
            }));
}

void TFrmMock0::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A spontaneous show comes from the window system, such as a restore. Only a show the program
    // requests recentres the window and moves the focus.
    if (event->spontaneous())
        return;
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    move(screen.center() - rect().center());
    btnEnterExam->setFocus(Qt::ActiveWindowFocusReason);
}

void TFrmMock0::keyPressEvent(QKeyEvent* event) {
    // Auto-repeat is ignored, so holding Enter down presses the button once.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
        btnEnterExam->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TFrmMock0::sSpeedButton1Click() {
    // The start window is shown before the notice closes.
    FrmMock1->showMaximized();
    FrmMock1->activateWindow();
    close();
}
