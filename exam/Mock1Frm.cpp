/*
 * Shows the mock exam's start picture across the whole window, with a 确定 button kept at a fixed
 * offset from the window centre. Pressing it, or Enter, composes a paper for ExamSubject and the
 * current vehicle class. It hands the paper to the global exam window FrmMock2 and starts the
 * exam. Table, title, statement and class all come from one ExamPaper. Closing resets ExamSubject
 * to subject one, so each entry must set it again before showing this window.
 */
#include "exam/Mock1Frm.h"

#include <QKeyEvent>

#include "core/exam/ExamPaper.h"
#include "core/practice/SheetRecord.h"
#include "core/store/BankSchema.h"
#include "exam/Mock2Frm.h"
#include "widgets/Controls.h"
#include "widgets/Dialogs.h"
#include "widgets/ErrorGuard.h"
#include "widgets/Icons.h"
#include "widgets/PracticeHost.h"
#include "widgets/ScreenFit.h"
#include "widgets/WindowRegistry.h"

#include <QCloseEvent>

namespace {
// The picture's natural size, also used as the window's first size.
const QSize kPictureSize(801, 609);
// The picture's own background beyond its edges, so that a large screen shows one hall.
const QString kHallColour = QStringLiteral("#0d3566");
} // namespace

TFrmMock1::TFrmMock1(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("TFrmMock1"));
    setWindowTitle(QStringLiteral("驾驶理论考试系统"));
    imgStartScreen = Named(new QLabel(this), "Image1");
    imgStartScreen->setAlignment(Qt::AlignCenter);
    SetSvgPictureWhenShown(imgStartScreen, QStringLiteral(":/exam/start-screen.svg"), kPictureSize);
    imgStartScreen->setStyleSheet(QStringLiteral("QLabel { background-color: %1; }").arg(kHallColour));
    btnStart = MakeButton(this, "btnStart", QStringLiteral("确定"), {0, 0, 80, 30}, 15);
    // Keeps the button above the picture label, which fills the whole window.
    btnStart->raise();
    connect(btnStart, &QPushButton::clicked, this, Guarded([this] { btnStartClick(); }));
    resize(kPictureSize);
    MarkAdaptsToSize(this);
}

void TFrmMock1::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    FormResize();
}

// The button sits beside the picture's request to press it, whatever the window's size.
void TFrmMock1::FormResize() {
    imgStartScreen->setGeometry(rect());
    // At 801×609, 400.5 rounds half-even to 400 and 304.5 to 304, so the button sits at (470,
    // 339).
    btnStart->move(RoundHalfEven(width() / 2.0) + 70, RoundHalfEven(height() / 2.0) + 35);
}

void TFrmMock1::closeEvent(QCloseEvent* event) {
    FormClose();
    QWidget::closeEvent(event);
}

void TFrmMock1::FormClose() {
    ExamSubject = kExamSubjectOne;
}

void TFrmMock1::btnStartClick() {
    // Without a practice host the paper is drawn for the small car class.
    const int car = Practice() ? Practice()->currentCar() : kSmallCarClass;
    const ExamPaper paper = PaperFor(ExamSubject, car);
    const TFrmMock2::PaperPlan plan{PaperTableOf(paper), PaperTitle(paper), PaperStatement(paper),
                                    PaperClass(paper)};
    // An empty paper stops here with a message, before the exam window is touched.
    if (!FrmMock2->LoadPaper(plan)) {
        Dialogs::Information(this, QStringLiteral("题库中没有可以组成试卷的试题"));
        return;
    }
    // The exam is started before this window closes.
    FrmMock2->StartExam();
    close();
}

void TFrmMock1::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        btnStart->click();
        return;
    }
    QWidget::keyPressEvent(event);
}
