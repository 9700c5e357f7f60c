// A small animated-GIF encoder: each frame with its own colour table, looping forever.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QVector>

QByteArray EncodeAnimatedGif(const QVector<QImage>& frames, int delayMs);
