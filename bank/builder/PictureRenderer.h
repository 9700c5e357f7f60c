// Renders the SVG sources of the bank's pictures: still pictures to JPEG, frame sets to animated GIF.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

inline constexpr int kPictureWidth = 500;
inline constexpr int kPictureHeight = 280;

QImage RenderSvg(const QString& file, bool* ok = nullptr);
QByteArray RenderJpeg(const QString& svgFile);
QByteArray RenderGif(const QStringList& frameFiles, int delayMs);
