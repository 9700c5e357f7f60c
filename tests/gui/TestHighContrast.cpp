// The high-contrast skin: every label and button of every window readable at 7 : 1 or more, the focus
// frame seen, and the sheet's right and wrong cells told apart by a mark as well as their colour.
#include "tests/gui/SideBarTestSupport.h"

#include "app/Startup.h"
#include "core/practice/SheetRecord.h"
#include "exam/Mock1Frm.h"
#include "exam/Mock2Frm.h"
#include "exam/ScoreHistoryFrm.h"
#include "tests/TestBank.h"
#include "widgets/Skins.h"
#include "widgets/WindowRegistry.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QHash>
#include <QLabel>

namespace {

QWidget* topLevel(const QString& name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name)
            return w;
    return nullptr;
}

struct TextContrast {
    QColor text, background;
    double ratio = 21;
};

// The background is the most frequent colour of the text's box, the text the colour farthest from it in
// contrast: the cores of the glyph strokes carry the text colour itself.
TextContrast measure(const QImage& box) {
    QHash<QRgb, int> counts;
    for (int y = 0; y < box.height(); ++y)
        for (int x = 0; x < box.width(); ++x)
            ++counts[box.pixel(x, y) | 0xff000000u];
    QRgb background = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    TextContrast result;
    result.background = QColor(background);
    result.ratio = 1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const double ratio = ContrastRatio(QColor(it.key()), result.background);
        if (ratio > result.ratio) {
            result.ratio = ratio;
            result.text = QColor(it.key());
        }
    }
    return result;
}

QString textOf(QWidget* control) {
    if (auto* label = qobject_cast<QLabel*>(control))
        return label->pixmap().isNull() ? label->text() : QString();
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        return button->text();
    return QString();
}

// Every visible label and button with a text, checked on the grabbed window; gives the faults.
QStringList faintTexts(QWidget* window) {
    QStringList faults;
    const QImage shot = window->grab().toImage();
    int checked = 0;
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (!control->isVisibleTo(window) || textOf(control).trimmed().isEmpty())
            continue;
        // Inside a button's frame only: the frame itself is drawn in the text colour or the focus yellow.
        const int inset =
            qobject_cast<QAbstractButton*>(control) && !qobject_cast<QCheckBox*>(control) ? 4 : 0;
        const QRect box = QRect(control->mapTo(window, QPoint()), control->size())
                              .adjusted(inset, inset, -inset, -inset)
                              .intersected(shot.rect());
        if (box.width() < 6 || box.height() < 6)
            continue;
        ++checked;
        const TextContrast contrast = measure(shot.copy(box));
        if (contrast.ratio < 7.0)
            faults << QStringLiteral("%1/%2 \"%3\": %4 on %5 = %6")
                          .arg(window->objectName(), control->objectName(), textOf(control).left(12),
                               contrast.text.name(), contrast.background.name())
                          .arg(contrast.ratio, 0, 'f', 2);
    }
    if (checked == 0)
        faults << window->objectName() + QStringLiteral(": no text checked");
    return faults;
}

void answerCurrent(const QString& key) {
    Panel()->SubmitAnswer(key);
}

} // namespace

class TestHighContrast : public QObject {
    Q_OBJECT
  private slots:
    void init() { Dialogs::Shown().clear(); }
    void chosenInSkinFrame();
    void everyWindowReadable();
    void sheetMarksRightAndWrong();
    void focusFrameSeen();
};

void TestHighContrast::chosenInSkinFrame() {
    GuiSession session(FixtureContent(), "[RivadeZara]\nCar=1\nSkin=3\n");
    QVERIFY(session.start());
    ClickEntry(OpenFrame(8), 10);
    QCOMPARE(IniValue("Skin"), QString("11"));
    QCOMPARE(CurrentSkinName(), QString("HighContrast (internal)"));
    QVERIFY(HighContrastSkinInUse());
    QCOMPARE(QApplication::palette().color(QPalette::Window), QColor(Qt::black));
    const SkinTheme& t = SkinThemes().at(kHighContrastSkin - 1);
    for (const auto& [text, back] : QList<QPair<QColor, QColor>>{
             {t.text, t.window}, {t.baseText, t.base}, {t.buttonText, t.button}, {t.accentText, t.accent}})
        QVERIFY(ContrastRatio(text, back) >= 7.0);
}

void TestHighContrast::everyWindowReadable() {
    GuiSession session(FixtureContent(), "[RivadeZara]\nCar=1\nSkin=11\nWho=TAVI\nAutoNext=0\n");
    QVERIFY(session.start());
    QCOMPARE(CurrentSkinName(), QString("HighContrast (internal)"));
    // Texts that only appear later: an answered question with its answer and analysis, an exam under way.
    answerCurrent("D");
    Click(Find<QPushButton>(FrmMain, "btnShowAnswer"));
    QStringList faults = faintTexts(FrmMain);
    FrmMock1->ExamSubject = 1;
    FrmMock1->show();
    Click(Find<QPushButton>(FrmMock1, "btnStart"));
    FrmMock2->SubmitAnswer("D");
    for (const QString& name : CreatedWindowOrder()) {
        QWidget* window = topLevel(name);
        QVERIFY2(window, qPrintable(name));
        if (window == FrmMain || name == QLatin1String("TFrmBigPic"))
            continue;   // the viewer shows a picture and no text
        window->show(); // the exam window is open already: showing it again would start the exam afresh
        QCoreApplication::processEvents();
        faults << faintTexts(window);
        if (window == FrmMock2) {
            FrmMock2->SubmitPaper(); // the score, its verdict and every right answer
            FrmMock2->StepQuestion(true);
            QVERIFY(!Find<QLabel>(FrmMock2, "lblVerdict")->text().isEmpty());
            faults << faintTexts(window);
        }
        window->hide();
    }
    ShowScoreHistory(1);
    QWidget* scores = topLevel(QStringLiteral("TFrmScoreHistory"));
    QVERIFY(scores);
    faults << faintTexts(scores);
    scores->close();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestHighContrast::sheetMarksRightAndWrong() {
    GuiSession session(FixtureContent(), "[RivadeZara]\nCar=1\nSkin=11\nAutoNext=0\n");
    QVERIFY(session.start());
    AnswerSheet* sheet = Find<AnswerSheet>(FrmMain, "sgUp");
    answerCurrent("B"); // question 1: right
    Panel()->StepQuestion(true);
    answerCurrent("错"); // question 2, a judgement: wrong
    Panel()->StepQuestion(true);
    const QModelIndex right = sheet->model()->index(0, 0), wrong = sheet->model()->index(0, 1),
                      open = sheet->model()->index(0, 3);
    QCOMPARE(SheetCellColour(right.data(Qt::UserRole).toString()), CellColour::Green);
    QCOMPARE(SheetCellColour(wrong.data(Qt::UserRole).toString()), CellColour::Red);
    QCOMPARE(SheetCellText(right), QString("1✓"));
    QCOMPARE(SheetCellText(wrong), QString("2✗"));
    QCOMPARE(SheetCellText(open), QString("4"));
    // The numbers are readable on each cell's fill.
    for (const QModelIndex& cell : {right, wrong, open}) {
        const QImage image = sheet->viewport()->grab(sheet->visualRect(cell)).toImage();
        const TextContrast contrast = measure(image);
        QVERIFY2(contrast.ratio >= 7.0, qPrintable(QString::number(contrast.ratio)));
    }
    // Back in a coloured skin the marks go.
    ApplySkinValue(1);
    QCOMPARE(SheetCellText(right), QString("1"));
}

void TestHighContrast::focusFrameSeen() {
    GuiSession session(FixtureContent(), "[RivadeZara]\nCar=1\nSkin=11\n");
    QVERIFY(session.start());
    QPushButton* next = Find<QPushButton>(FrmMain, "btnNext");
    QApplication::setActiveWindow(FrmMain);
    Find<QPushButton>(FrmMain, "btnPre")->setFocus(Qt::TabFocusReason);
    const QColor unfocused = next->grab().toImage().pixelColor(next->width() / 2, 1);
    next->setFocus(Qt::TabFocusReason);
    QVERIFY(next->hasFocus());
    const QColor focused = next->grab().toImage().pixelColor(next->width() / 2, 1);
    QCOMPARE(focused, QColor(Qt::yellow));
    QVERIFY(unfocused != focused);
}

OSTREL_GUI_TEST_MAIN(TestHighContrast)
#include "TestHighContrast.moc"
