// What the learner sees of the practice window: what lies on top, what a real double-click does, where the
// question text wraps, whether any control cuts its text, and the picture viewer's window.
#include "app/Startup.h"
#include "core/settings/IniHelper.h"
#include "tests/TestBank.h"
#include "tests/gui/GuiTestSupport.h"
#include "widgets/BigPicFrm.h"
#include "widgets/Skins.h"
#include "widgets/WindowRegistry.h"

#include <QApplication>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTabWidget>

namespace {

// A picture question (question 1 of the fixture) whose text runs over several lines.
BankContent LongPictureQuestion() {
    BankContent c = FixtureContent();
    c.km1[0].question = QString(120, QChar(0x8DEF)); // 路路路…
    return c;
}

bool coveredBy(QWidget* top, QWidget* expected) {
    return top && (top == expected || expected->isAncestorOf(top));
}

QString lineOf(const QString& text) {
    QString t = text;
    return t.remove(QLatin1Char('&'));
}

// Why the control cuts its text, or nothing. The space is what the style leaves for the text.
QString clipOf(QWidget* w) {
    const QFontMetrics fm = w->fontMetrics();
    if (auto* box = qobject_cast<QComboBox*>(w)) {
        QStyleOptionComboBox opt;
        opt.initFrom(box);
        opt.editable = box->isEditable();
        const int room = box->style()
                             ->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, box)
                             .width();
        for (int i = 0; i < box->count(); ++i)
            if (fm.horizontalAdvance(box->itemText(i)) > room)
                return QStringLiteral("item \"%1\" needs %2 of %3")
                    .arg(box->itemText(i))
                    .arg(fm.horizontalAdvance(box->itemText(i)))
                    .arg(room);
        return QString();
    }
    if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
        auto* button = static_cast<QAbstractButton*>(w);
        QStyleOptionButton opt;
        opt.initFrom(button);
        opt.text = button->text();
        const bool radio = qobject_cast<QRadioButton*>(w);
        const int room =
            button->style()
                ->subElementRect(radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &opt,
                                 button)
                .width();
        const int need = fm.horizontalAdvance(lineOf(button->text()));
        return need > room ? QStringLiteral("needs %1 of %2").arg(need).arg(room) : QString();
    }
    if (auto* button = qobject_cast<QPushButton*>(w)) {
        QStyleOptionButton opt;
        opt.initFrom(button);
        opt.text = button->text();
        opt.icon = button->icon();
        opt.iconSize = button->iconSize();
        const int room =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, button).width() - 2;
        int need = fm.horizontalAdvance(lineOf(button->text()));
        if (!button->icon().isNull())
            need += button->iconSize().width() + 4;
        return need > room ? QStringLiteral("needs %1 of %2").arg(need).arg(room) : QString();
    }
    if (auto* label = qobject_cast<QLabel*>(w)) {
        if (label->text().isEmpty() || label->textFormat() == Qt::RichText)
            return QString();
        const QRect room = label->contentsRect();
        if (label->wordWrap()) {
            const int need = label->heightForWidth(label->width());
            return need > label->height()
                       ? QStringLiteral("needs height %1 of %2").arg(need).arg(label->height())
                       : QString();
        }
        const QStringList lines = label->text().split(QLatin1Char('\n'));
        for (const QString& line : lines)
            if (fm.horizontalAdvance(line) > room.width())
                return QStringLiteral("line \"%1\" needs %2 of %3")
                    .arg(line)
                    .arg(fm.horizontalAdvance(line))
                    .arg(room.width());
        if (int(lines.size()) * fm.height() > room.height() + 2)
            return QStringLiteral("%1 lines need height %2 of %3")
                .arg(lines.size())
                .arg(lines.size() * fm.height())
                .arg(room.height());
        return QString();
    }
    return QString();
}

// True when `w` lies on a page of a page control that is not the page shown now.
bool onPageNotShown(QWidget* w, QWidget* window) {
    for (QWidget* child = w; child && child != window; child = child->parentWidget()) {
        auto* pages = child->parentWidget() ? qobject_cast<QTabWidget*>(child->parentWidget()->parentWidget())
                                            : nullptr;
        if (pages && pages->indexOf(child) >= 0 && pages->currentWidget() != child)
            return true;
    }
    return false;
}

QStringList clippedControls() {
    QStringList clipped;
    const QStringList windows = CreatedWindowOrder();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!windows.contains(window->objectName()))
            continue;
        const bool wasVisible = window->isVisible();
        if (!wasVisible)
            window->show(); // laid out as the learner would see it
        QApplication::processEvents();
        auto check = [&]() {
            for (QWidget* w : window->findChildren<QWidget*>()) {
                if (onPageNotShown(w, window))
                    continue; // checked when its page is shown
                const QString why = clipOf(w);
                const QString line = window->objectName() + "/" + w->objectName() + ": " + why;
                if (!why.isEmpty() && !clipped.contains(line))
                    clipped << line;
            }
        };
        check();
        // Every page of a window's page controls, as the user turns to it.
        for (QTabWidget* pages : window->findChildren<QTabWidget*>()) {
            const int current = pages->currentIndex();
            for (int page = 0; page < pages->count(); ++page) {
                pages->setCurrentIndex(page);
                QApplication::processEvents();
                check();
            }
            pages->setCurrentIndex(current);
        }
        if (!wasVisible)
            window->hide();
    }
    return clipped;
}

} // namespace

class TestOnScreen : public QObject {
    Q_OBJECT
  private slots:
    void init() { Dialogs::Shown().clear(); }

    // The analysis covers the answer sheet: at the centre of the sheet's area the learner sees the memo.
    void analysisLiesOverTheSheet() {
        GuiSession session(FixtureContent());
        QVERIFY(session.start());
        auto* sheet = Find<AnswerSheet>(FrmMain, "sgUp");
        auto* memo = Find<QPlainTextEdit>(FrmMain, "memAnalysis");
        const QPoint centre = sheet->geometry().center();
        QVERIFY(coveredBy(Panel()->childAt(centre), sheet));

        Click(Find<QPushButton>(FrmMain, "btnShowAnswer"));
        QVERIFY2(coveredBy(Panel()->childAt(centre), memo),
                 qPrintable(Panel()->childAt(centre)->objectName()));
        Click(Find<QPushButton>(FrmMain, "btnShowAnswer"));
        QVERIFY(coveredBy(Panel()->childAt(centre), sheet));

        Click(Find<QPushButton>(FrmMain, "btnA")); // wrong (the key is B) with 答错显分 ticked
        QVERIFY(coveredBy(Panel()->childAt(centre), memo));
        QVERIFY(memo->toPlainText().startsWith("【考题分析】"));
    }

    // One real double-click on the blank area at the bottom of the side bar toggles its width once.
    void sideBarDoubleClickTogglesOnce() {
        GuiSession session(FixtureContent());
        QVERIFY(session.start());
        auto* bar = Find<SideBar>(FrmMain, "sFrameBar1");
        auto* content = bar->findChild<QWidget*>("sideBarContent");
        QVERIFY(content);
        const QPoint blank(content->width() / 2,
                           bar->titleButton(bar->itemCount() - 1)->geometry().bottom() + 20);
        QCOMPARE(content->childAt(blank), nullptr);
        QCOMPARE(bar->width(), 185);
        QTest::mouseDClick(content, Qt::LeftButton, {}, blank);
        QCOMPARE(bar->width(), 300);
        QCOMPARE(Panel()->x(), 308);
        QTest::mouseDClick(content, Qt::LeftButton, {}, blank);
        QCOMPARE(bar->width(), 185);
    }

    // While a picture is shown the text wraps left of it, and follows it when moved; without one it is wide.
    void questionTextWrapsBesideThePicture() {
        GuiSession session(LongPictureQuestion());
        QVERIFY(session.start());
        auto* text = Find<QLabel>(FrmMain, "lblQuestion");
        auto* picture = Find<PictureBox>(FrmMain, "imgTest");
        QVERIFY(picture->hasPicture());
        const auto textRight = [&] { return text->mapTo(Panel(), QPoint(text->width() - 1, 0)).x(); };
        QVERIFY2(textRight() < picture->geometry().left(),
                 qPrintable(QString("text ends at %1, picture starts at %2")
                                .arg(textRight())
                                .arg(picture->geometry().left())));
        QVERIFY(text->heightForWidth(text->width()) <= text->height()); // every line readable

        emit picture->pressed({100, 100});
        emit picture->moved({160, 100}); // 60 px to the right
        emit picture->released({160, 100});
        QVERIFY(textRight() < picture->geometry().left());
        QVERIFY(textRight() >= picture->geometry().left() - 20);

        Click(Find<QPushButton>(FrmMain, "btnNext")); // question 2 has no picture
        QVERIFY(!picture->hasPicture());
        QCOMPARE(text->width(), Panel()->width() - 39);
    }

    // No control of any window cuts its text, at the default font item and at the largest one.
    void noControlCutsItsText() {
        GuiSession session(FixtureContent(), "[RivadeZara]\nWho=TAVI\n");
        QVERIFY(session.start());
        auto* bar = Find<SideBar>(FrmMain, "sFrameBar1");
        for (int item = 0; item < bar->itemCount(); ++item)
            bar->setOpen(item, true);
        Click(Find<QPushButton>(FrmMain, "btnShowAnswer")); // 隐答案分析
        auto* learning = Find<QComboBox>(FrmMain, "cbAutoNext");
        learning->setCurrentIndex(learning->count() - 1);
        emit learning->activated(learning->count() - 1);
        QStringList clipped = clippedControls();
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join('\n')));

        auto* fonts = Find<QComboBox>(FrmMain, "cbFontSize");
        fonts->setCurrentIndex(fonts->count() - 1);
        emit fonts->activated(fonts->count() - 1);
        clipped = clippedControls();
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join('\n')));
    }

    // The chosen font size of the question text holds across skin changes.
    void skinChangeKeepsTheChosenFontSize() {
        GuiSession session(FixtureContent(), "[RivadeZara]\nFontSize=1\n");
        QVERIFY(session.start());
        auto* text = Find<QLabel>(FrmMain, "lblQuestion");
        text->ensurePolished();
        const int lineHeight = text->fontMetrics().height();
        QVERIFY2(lineHeight < 18,
                 qPrintable(QString::number(lineHeight))); // 10 pt, not the 21 px design font
        for (int skin : {3, 7, 1}) {
            ApplySkinValue(skin);
            QApplication::processEvents();
            text->ensurePolished();
            QCOMPARE(text->fontMetrics().height(), lineHeight);
        }
        QCOMPARE(Find<QComboBox>(FrmMain, "cbFontSize")->currentIndex(), 1);
    }

    // The viewer opens at the picture's own size; it has a system menu, a maximise and a close box; the left
    // button alone opens and closes it.
    void pictureViewerWindowAndButtons() {
        GuiSession session(FixtureContent());
        QVERIFY(session.start());
        const Qt::WindowFlags flags = FrmBigPic->windowFlags();
        QVERIFY(flags & Qt::WindowSystemMenuHint);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(flags & Qt::WindowMaximizeButtonHint);

        auto* picture = Find<PictureBox>(FrmMain, "imgTest");
        QTest::mouseClick(picture, Qt::RightButton, {}, picture->rect().center());
        QVERIFY(!FrmBigPic->isVisible());
        QTest::mouseClick(picture, Qt::LeftButton, {}, picture->rect().center());
        QVERIFY(FrmBigPic->isVisible());
        QCOMPARE(FrmBigPic->size(), QSize(40, 20)); // the fixture JPEG at its own size
        QTest::mouseClick(Find<PictureBox>(FrmBigPic, "imgTest"), Qt::RightButton, {}, QPoint(5, 5));
        QVERIFY(FrmBigPic->isVisible());
        QTest::mouseClick(Find<PictureBox>(FrmBigPic, "imgTest"), Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(!FrmBigPic->isVisible());
    }
};

OSTREL_GUI_TEST_MAIN(TestOnScreen)
#include "TestOnScreen.moc"
