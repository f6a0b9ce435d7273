#include "KeyCombo.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QVariant>

namespace folimo {

namespace {

const QString keyCodeMember = QStringLiteral("carbonKeyCode");
const QString modifiersMember = QStringLiteral("carbonModifiers");

// JSON numbers written with a fraction or an exponent are not integers here.
std::optional<qint64> integerMember(const QJsonObject &object, const QString &member)
{
    const QVariant value = object.value(member).toVariant();
    if (value.typeId() != QMetaType::LongLong)
        return std::nullopt;
    return value.toLongLong();
}

} // namespace

QString KeyCombo::storedForm() const
{
    const QJsonObject object{{keyCodeMember, keyCode}, {modifiersMember, modifiers}};
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

std::optional<KeyCombo> KeyCombo::fromStoredForm(const QString &text)
{
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    if (!document.isObject())
        return std::nullopt;
    const std::optional<qint64> keyCode = integerMember(document.object(), keyCodeMember);
    const std::optional<qint64> modifiers = integerMember(document.object(), modifiersMember);
    if (!keyCode || !modifiers)
        return std::nullopt;
    return KeyCombo{*keyCode, *modifiers};
}

} // namespace folimo
