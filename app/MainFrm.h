// TFrmMain: the main window — the side bar beside the practice display, the data-manager button and
// the memory trim.
#pragma once

#include <QIcon>
#include <QList>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

class PracticePanel;
class SideBar;

class TFrmMain : public QWidget {
    Q_OBJECT
  public:
    explicit TFrmMain(QWidget* parent = nullptr);

    void FormCreate();
    void FormShow();
    void ApplySkin();
    void tmClearMemoryTimer();

    int ClearMemoryCountdown = 10;
    QList<QIcon> imgLst;

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    // The controls; tests find them by their objectName.
    SideBar* sFrameBar1;
    QPushButton* btnOpenDataManager;
    PracticePanel* gbQuestion;
    QTimer* tmClearMemory;

    void createControls();
    void placeSideBarAndQuestion(int sideBarWidth);
    void sFrameBar1DblClick();
};

extern TFrmMain* FrmMain;
