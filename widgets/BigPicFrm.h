// TFrmBigPic: the full-size picture window of the practice window, the exam window and the question
// editor. It opens at the picture's own size (at most the screen's free area), fits the picture in its
// proportions when it is resized or maximised, and zooms with the mouse wheel and + / −.
#pragma once

#include <QImage>
#include <QWidget>

class PictureBox;
class QScrollArea;

class TFrmBigPic : public QWidget {
    Q_OBJECT
  public:
    explicit TFrmBigPic(QWidget* parent = nullptr);
    // Takes a copy of the picture, sizes the window to it (the zoom back at 1) and shows the window.
    void OpenPicture(const QImage& picture);
    // 1 shows the picture fitted to the window; each step of the wheel or of + / − multiplies it by 1.25.
    double zoom() const { return m_zoom; }
    void setZoom(double zoom);

  protected:
    // Escape closes the window, as a reader or viewer does; + and − zoom.
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The controls; tests find them by their objectName.
    PictureBox* imgTest;

    void FormShow();
    void layoutPicture();
    QSize largestClientSize() const;
    QScrollArea* m_area;
    QImage m_picture;
    double m_zoom = 1.0;
    bool m_shownBefore = false;
};
