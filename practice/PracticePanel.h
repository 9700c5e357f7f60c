// The practice display of the main window (the group box gbQuestion): question text and picture,
// the answer area, the analysis and the answer sheet, with the rules of answering.
#pragma once

#include "widgets/AnswerButtons.h"
#include "widgets/PracticeHost.h"
#include "widgets/ReadAloud.h"
#include "widgets/SheetQuestions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>

class AnswerSheet;
class PictureBox;

class PracticePanel : public QGroupBox, public PracticeHost, public SheetQuestions {
    Q_OBJECT
  public:
    explicit PracticePanel(QWidget* parent = nullptr);

    // PracticeHost
    int currentCar() const override { return CurrentCar; }
    int loadedMode() const override;
    void reloadCarClass() override { ReloadCarClass(); }
    void startList(const QString& statement, const QString& modeTitle) override;
    void setAutoUnmark(bool on) override { AutoSetIsWrongFalse = on; }
    void showListQuestion(int n) override { SelectQuestion(n); }
    void focusAnswerSheet() override;

    int CurrentCar = 1;
    QString CurrentTable = QStringLiteral("tb_Test_Km1");
    bool AutoSetIsWrongFalse = false;
    void ReloadCarClass();
    void LoadPracticeList(const QString& statement);
    void SetModeTitle(const QString& modeTitle); // removes a present 「…」 and appends the new one

    // The settings-driven parts of the first showing, in the order of the start.
    void ShowSettings();

    void SaveProgress();
    void SubmitAnswer(const QString& key);
    void ApplyFontSize();
    void LoadAutoNextSetting();
    void LoadAutoShowSettings();
    void FitSheetColumns();
    void tmAutoNextTimer();

  protected:
    void resizeEvent(QResizeEvent* event) override;
    // SheetQuestions
    QString recordTable() const override { return CurrentTable; }
    void setRecordTable(const QString& table) override { CurrentTable = table; }
    void showRecord(const QuestionRecord& record) override;

  private:
    // The controls; tests find them by their objectName.
    QLabel* lblQuestion;
    QScrollArea* questionArea; // scrolls a text longer than its room
    PictureBox* imgTest;
    QGroupBox* gbAnswerArea;
    AnswerSheet* sgUp;
    QPlainTextEdit* memAnalysis;
    QLabel* lblProgress;          // 第 N / M 题 · 已答 X · 答对 Y（Z%）
    QLabel* lblUserAnswerCaption; // "Label8"
    QLabel* lblUserAnswer;
    QLabel* imgRight;
    QLabel* imgWrong;
    QLabel* lblAnswerCaption;
    QLabel* lblAnswer;
    QPushButton* sbtnSelectedOK;
    QPushButton* btnA;
    QPushButton* btnB;
    QPushButton* btnC;
    QPushButton* btnD;
    QPushButton* btnRight;
    QPushButton* btnWrong;
    QPushButton* btnSetWrong;
    QPushButton* btnShowAnswer;
    QPushButton* btnPre;
    QPushButton* btnNext;
    QPushButton* btnStar; // 收藏: stars the shown question in the learner's progress file
    QComboBox* cbFontSize;
    QComboBox* cbAutoNext;
    QLabel* lblAutoNext;
    QComboBox* cbSound;
    QCheckBox* ckbAutoNext;
    QCheckBox* ckbAutoAnswer;
    QCheckBox* ckbAutoAnalysis;
    QTimer* tmAutoNext;

    void starClick();
    void showStar();
    void createControls();
    void createAnswerArea();
    void connectEvents();
    void bindAnswerKeys();
    void layoutControls();
    void fitQuestionText();
    void applyFontItem();
    void setAnswerShown(bool answer, bool analysis);
    void placeVerdictMarks();
    void updateProgress();
    void openBigPicture();
    void imgTestMouseDown(QPoint pos);
    void imgTestMouseMove(QPoint pos);
    void imgTestMouseUp();
    void navigateClick(bool forward);
    // Each keeps its state and shows it in its control.
    void showAutoNextLeft(int seconds);
    void setAnswerOpened(bool open);
    void showGivenAnswer(const QString& answer);
    bool sequentialListLoaded() const;

    AnswerButtons m_answerButtons;
    ReadAloudControls m_readAloud; // 朗读 and 自动朗读
    QString m_modeTitle;           // the loaded list's mode title at the end of the caption; empty for none
    int m_autoNextLeft = 0;        // the learning mode's countdown, shown in lblAutoNext
    bool m_answerOpened = false; // 显答案分析 opened answer and analysis; the button offers 隐答案分析
    QString m_givenAnswer;       // the learner's answer to the shown question, shown in lblUserAnswer
    bool m_dragging = false;
    bool m_pictureMoved = false;
    QPoint m_down;
};
