// TFrmBigPic: the full-size picture window.
#pragma once

#include <QWidget>

class PictureBox;

class TFrmBigPic : public QWidget {
    Q_OBJECT
public:
    explicit TFrmBigPic(QWidget* parent = nullptr);
    // Takes a copy of the picture and sizes the window: picture size plus the opener's extra.
    void OpenPicture(const QImage& picture, int extraWidth, int extraHeight);
    PictureBox* imgTest;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();
    bool m_shownBefore = false;
};
