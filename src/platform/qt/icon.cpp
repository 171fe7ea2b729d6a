#include "platform/qt/icon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace vaskelith::qt {

QImage vaskelithIconImage(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 32.0, size / 32.0);

    // A dark rounded tile keeps the light shapes visible on any panel.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1d, 0x2b, 0x3a));
    p.drawRoundedRect(QRectF(0.5, 0.5, 31, 31), 6, 6);

    // The loudspeaker.
    QPainterPath speaker;
    speaker.moveTo(4, 12.5);
    speaker.lineTo(8, 12.5);
    speaker.lineTo(13, 8);
    speaker.lineTo(13, 24);
    speaker.lineTo(8, 19.5);
    speaker.lineTo(4, 19.5);
    speaker.closeSubpath();
    p.setBrush(QColor(0xf2, 0xb1, 0x34));
    p.drawPath(speaker);

    // Three waves, growing fainter with distance.
    p.setBrush(Qt::NoBrush);
    const int alphas[] = {255, 190, 120};
    for (int i = 0; i < 3; ++i) {
        QPen pen(QColor(0xf2, 0xb1, 0x34, alphas[i]), 1.8);
        pen.setCapStyle(Qt::RoundCap);
        p.setPen(pen);
        const double r = 4.0 + 4.0 * i;
        p.drawArc(QRectF(13 - r, 16 - r, 2 * r, 2 * r), -50 * 16, 100 * 16);
    }

    // The target the sound finds: a small ring at the right edge.
    p.setPen(QPen(QColor(0xe8, 0x4a, 0x3c), 1.6));
    p.drawEllipse(QPointF(27.5, 7.5), 2.6, 2.6);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xe8, 0x4a, 0x3c));
    p.drawEllipse(QPointF(27.5, 7.5), 0.9, 0.9);
    p.end();
    return image;
}

QIcon vaskelithIcon() {
    QIcon icon;
    for (int size : {16, 32, 48, 64}) icon.addPixmap(QPixmap::fromImage(vaskelithIconImage(size)));
    return icon;
}

}  // namespace vaskelith::qt
