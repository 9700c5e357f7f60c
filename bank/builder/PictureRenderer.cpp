#include "bank/builder/PictureRenderer.h"

#include "bank/builder/GifWriter.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgRenderer>

QImage RenderSvg(const QString& file, bool* ok) {
    QSvgRenderer renderer(file);
    if (ok)
        *ok = renderer.isValid();
    QImage image(kPictureWidth, kPictureHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    if (!renderer.isValid())
        return image;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(0, 0, kPictureWidth, kPictureHeight));
    return image;
}

QByteArray RenderJpeg(const QString& svgFile) {
    bool ok = false;
    const QImage image = RenderSvg(svgFile, &ok);
    if (!ok)
        return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 90);
    return bytes;
}

QByteArray RenderGif(const QStringList& frameFiles, int delayMs) {
    QVector<QImage> frames;
    for (const QString& file : frameFiles) {
        bool ok = false;
        frames << RenderSvg(file, &ok);
        if (!ok)
            return {};
    }
    return EncodeAnimatedGif(frames, delayMs);
}
