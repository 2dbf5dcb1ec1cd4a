/*
 * Converts a price between the text typed into the field, the stored number, and the text the list
 * shows with its euro sign.
 */
#include "wishlistprice.h"

#include <QRegularExpression>

double parseWishListPrice(const QString& text) {
    // Strict on purpose: QString::toDouble would also take "inf" and "nan".
    static const QRegularExpression kDecimal(
        QStringLiteral(R"(\A[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?\z)"));
    const QString trimmed = text.trimmed();
    // E.g. " 12.5 " is trimmed and gives 12.5, while "12,99", "1e" and "inf" fail the pattern and
    // give 0.
    if (!kDecimal.match(trimmed).hasMatch()) {
        return 0;
    }
    bool ok = false;
    const double value = trimmed.toDouble(&ok);
    return ok ? value : 0;
}

QString wishListPriceText(double preis) {
    return QString::number(preis, 'f', 2) + QStringLiteral(" €");
}

QString priceFieldText(const QString& priceText) {
    const qsizetype euro = priceText.indexOf(QStringLiteral("€"));
    // For "12.99 €" this yields "12.99 " with the space kept; a text without "€" comes back whole.
    return euro < 0 ? priceText : priceText.left(euro);
}
