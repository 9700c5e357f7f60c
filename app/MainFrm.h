// TFrmMain: the main window — side bar, question display, answer controls and the answer sheet.
#pragma once

#include "practice/PracticeLogic.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QList>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

class AnswerSheet;
class PictureBox;
class SideBar;
class ResultTable;

class TFrmMain : public QWidget {
    Q_OBJECT
  public:
    explicit TFrmMain(QWidget* parent = nullptr);

    // ---- used by the other windows ----
    int CurrentCar = 1;
    QString CurrentTable = QStringLiteral("tb_Test_Km1");
    bool AutoSetIsWrongFalse = false;
    void ReloadCarClass();
    void LoadPracticeList(const QString& statement);
    void ApplySkin();
    QGroupBox* gbQuestion;
    PictureBox* imgTest;
    QList<QIcon> imgLst;

    // ---- start-up ----
    void FormCreate();
    void FormShow();

    // ---- practice list and sheet ----
    void SelectQuestion(int n);
    void ParseSheetCell(int column, int row);
    void StepQuestion(bool forward);
    void SaveProgress();
    void ShowQuestion();
    void SubmitAnswer(const QString& key);
    void ApplyFontSize();
    void LoadAutoNextSetting();
    void LoadAutoShowSettings();
    void FitSheetColumns();
    void tmAutoNextTimer();
    void tmClearMemoryTimer();
    void SetModeTitle(const QString& modeTitle); // removes a present 「…」 and appends the new one

    // practice state
    QString CurrentCell;
    int QuestionCount = 0;
    int CurrentNo = 0;
    QString CurrentId;
    QString CorrectAnswer;
    QString RecordedAnswer;
    QString RecordedMark;
    QString CurrentSpecialID;
    int ClearMemoryCountdown = 10;

    // controls
    SideBar* sFrameBar1;
    QPushButton* btnOpenDataManager;
    QLabel* lblQuestion;
    QGroupBox* gbAnswerArea;
    AnswerSheet* sgUp;
    QPlainTextEdit* memAnalysis;
    QLabel* Label8;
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
    QComboBox* cbFontSize;
    QComboBox* cbAutoNext;
    QLabel* lblAutoNext;
    QComboBox* cbSound;
    QCheckBox* ckbAutoNext;
    QCheckBox* ckbAutoAnswer;
    QCheckBox* ckbAutoAnalysis;
    QTimer* tmAutoNext;
    QTimer* tmClearMemory;

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void createControls();
    void createAnswerArea();
    void connectEvents();
    void layoutQuestionGroup();
    void placeSideBarAndQuestion(int sideBarWidth);
    void applyFontItem();
    void layoutAnswerArea();
    void setAnswerShown(bool answer, bool analysis);
    void showPicture(const ResultTable& record);
    void openBigPicture();
    void imgTestMouseDown(QPoint pos);
    void imgTestMouseMove(QPoint pos);
    void imgTestMouseUp();
    void sFrameBar1DblClick();
    void navigateClick(bool forward);

    bool m_stretchPictures = false;
    bool m_dragging = false;
    bool m_pictureMoved = false;
    QPoint m_down;
};
