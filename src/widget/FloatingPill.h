#pragma once

#include <QImage>
#include <QPainterPath>
#include <QWidget>

namespace folimo {

// The look both floating views share: an opaque capsule with a hairline border
// and a soft shadow, inside a transparent margin that leaves the shadow room.
// Subclasses lay out their content inside contentsRect().
class FloatingPill : public QWidget
{
public:
    static constexpr int margin = 12;

    // The opaque capsule inside the margin, in this widget's coordinates.
    QPainterPath capsule() const;

protected:
    explicit FloatingPill(QWidget *parent = nullptr);

    void paintEvent(QPaintEvent *event) override;

private:
    const QImage &shadow();

    QImage m_shadow;
};

} // namespace folimo
