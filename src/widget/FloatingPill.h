#pragma once

#include <QImage>
#include <QWidget>

namespace folimo {

// The look both floating views share: an opaque capsule with a hairline border
// and a soft shadow, inside a transparent margin that leaves the shadow room.
// Subclasses lay out their content inside contentsRect().
class FloatingPill : public QWidget
{
public:
    static constexpr int margin = 12;

protected:
    explicit FloatingPill(QWidget *parent = nullptr);

    void paintEvent(QPaintEvent *event) override;

private:
    QRectF capsuleRect() const;
    const QImage &shadow();

    QImage m_shadow;
};

} // namespace folimo
