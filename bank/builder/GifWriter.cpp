#include "bank/builder/GifWriter.h"

#include <unordered_map>

namespace {

void putWord(QByteArray& out, int value) {
    out.append(char(value & 0xff));
    out.append(char((value >> 8) & 0xff));
}

// Packs codes least significant bit first into 255-byte sub-blocks.
class CodeWriter {
public:
    explicit CodeWriter(QByteArray& out) : m_out(out) {}
    void put(int code, int size) {
        m_bits |= quint32(code) << m_count;
        m_count += size;
        while (m_count >= 8) {
            m_block.append(char(m_bits & 0xff));
            m_bits >>= 8;
            m_count -= 8;
            if (m_block.size() == 255)
                flushBlock();
        }
    }
    void finish() {
        if (m_count > 0)
            m_block.append(char(m_bits & 0xff));
        flushBlock();
        m_out.append(char(0));
    }

private:
    void flushBlock() {
        if (m_block.isEmpty())
            return;
        m_out.append(char(m_block.size()));
        m_out.append(m_block);
        m_block.clear();
    }
    QByteArray& m_out;
    QByteArray m_block;
    quint32 m_bits = 0;
    int m_count = 0;
};

void encodeLzw(const QImage& indexed, QByteArray& out) {
    const int minCodeSize = 8, clearCode = 256, endCode = 257;
    out.append(char(minCodeSize));
    CodeWriter writer(out);
    std::unordered_map<quint32, int> dictionary;
    int codeSize = minCodeSize + 1;
    int next = endCode + 1;
    writer.put(clearCode, codeSize);
    int prefix = -1;
    for (int y = 0; y < indexed.height(); ++y) {
        const uchar* row = indexed.constScanLine(y);
        for (int x = 0; x < indexed.width(); ++x) {
            const int pixel = row[x];
            if (prefix < 0) {
                prefix = pixel;
                continue;
            }
            const quint32 key = (quint32(prefix) << 8) | quint32(pixel);
            const auto found = dictionary.find(key);
            if (found != dictionary.end()) {
                prefix = found->second;
                continue;
            }
            writer.put(prefix, codeSize);
            if (next < 4096) {
                dictionary.emplace(key, next++);
                if (next > (1 << codeSize) && codeSize < 12)
                    ++codeSize;
            } else {
                writer.put(clearCode, codeSize);
                dictionary.clear();
                codeSize = minCodeSize + 1;
                next = endCode + 1;
            }
            prefix = pixel;
        }
    }
    if (prefix >= 0)
        writer.put(prefix, codeSize);
    writer.put(endCode, codeSize);
    writer.finish();
}

} // namespace

QByteArray EncodeAnimatedGif(const QVector<QImage>& frames, int delayMs) {
    QByteArray out;
    if (frames.isEmpty())
        return out;
    const int width = frames.first().width(), height = frames.first().height();
    out.append("GIF89a");
    putWord(out, width);
    putWord(out, height);
    out.append(char(0x00)); // no global colour table
    out.append(char(0));    // background
    out.append(char(0));    // aspect
    out.append("\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00", 19);
    for (const QImage& frame : frames) {
        const QImage indexed = frame.convertToFormat(QImage::Format_RGB32)
                                   .scaled(width, height)
                                   .convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
        out.append("\x21\xF9\x04", 3);
        out.append(char(0x04)); // leave the frame in place
        putWord(out, (delayMs + 5) / 10);
        out.append(char(0));
        out.append(char(0));
        out.append(char(0x2C));
        putWord(out, 0);
        putWord(out, 0);
        putWord(out, width);
        putWord(out, height);
        out.append(char(0x87)); // local colour table of 256 entries
        const QVector<QRgb> colours = indexed.colorTable();
        for (int i = 0; i < 256; ++i) {
            const QRgb c = i < colours.size() ? colours[i] : qRgb(0, 0, 0);
            out.append(char(qRed(c)));
            out.append(char(qGreen(c)));
            out.append(char(qBlue(c)));
        }
        encodeLzw(indexed, out);
    }
    out.append(char(0x3B));
    return out;
}
