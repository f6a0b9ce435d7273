#include "FloatingPill.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <vector>

namespace folimo {
namespace {

constexpr double borderWidth = 0.5;
constexpr double borderOpacity = 0.12;
constexpr double shadowOpacity = 0.18;
constexpr double shadowBlurRadius = 8;
constexpr QPointF shadowOffset{0, 3};

QPainterPath capsuleIn(const QRectF &rect)
{
    const double radius = std::min(rect.width(), rect.height()) / 2;
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

// One pass of a running-sum box blur over the alpha bytes of a premultiplied
// black image, along rows (step 1) or columns (step = bytes per line / 4).
void boxBlur(quint32 *pixels, int lines, int length, qsizetype lineStep, qsizetype step, int radius)
{
    std::vector<int> alpha(length);
    for (int line = 0; line < lines; ++line) {
        quint32 *first = pixels + line * lineStep;
        for (int i = 0; i < length; ++i)
            alpha[i] = qAlpha(first[i * step]);
        int sum = 0;
        for (int i = -radius; i < radius; ++i)
            sum += i >= 0 && i < length ? alpha[i] : 0;
        const int window = 2 * radius + 1;
        for (int i = 0; i < length; ++i) {
            sum += i + radius < length ? alpha[i + radius] : 0;
            first[i * step] = quint32(sum / window) << 24;
            sum -= i - radius >= 0 ? alpha[i - radius] : 0;
        }
    }
}

// A Gaussian blur of this radius (two standard deviations), made of three box blurs.
QImage blurred(QImage image, double blurRadius)
{
    const int radius = std::max(1, int(std::lround(blurRadius / 2 * image.devicePixelRatio())));
    auto *pixels = reinterpret_cast<quint32 *>(image.bits());
    const qsizetype pixelsPerLine = image.bytesPerLine() / 4;
    for (int pass = 0; pass < 3; ++pass) {
        boxBlur(pixels, image.height(), image.width(), pixelsPerLine, 1, radius);
        boxBlur(pixels, image.width(), image.height(), 1, pixelsPerLine, radius);
    }
    return image;
}

} // namespace

FloatingPill::FloatingPill(QWidget *parent) : QWidget(parent)
{
    setContentsMargins(margin, margin, margin, margin);
}

QPainterPath FloatingPill::capsule() const
{
    return capsuleIn(contentsRect());
}

// The shadow covers the whole widget and is redrawn only when the size changes.
const QImage &FloatingPill::shadow()
{
    const qreal ratio = devicePixelRatioF();
    if (m_shadow.size() == size() * ratio && m_shadow.devicePixelRatio() == ratio)
        return m_shadow;

    QImage image(size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(capsule().translated(shadowOffset), QColor::fromRgbF(0, 0, 0, shadowOpacity));
    painter.end();
    m_shadow = blurred(std::move(image), shadowBlurRadius);
    return m_shadow;
}

void FloatingPill::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawImage(QPointF(0, 0), shadow());

    painter.fillPath(capsule(), palette().color(QPalette::Window));

    QColor border = palette().color(QPalette::WindowText);
    border.setAlphaF(borderOpacity);
    QPen pen(border, borderWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setMiterLimit(10);
    painter.setPen(pen);
    const double inset = borderWidth / 2;
    painter.drawPath(capsuleIn(QRectF(contentsRect()).adjusted(inset, inset, -inset, -inset)));
}

} // namespace folimo
