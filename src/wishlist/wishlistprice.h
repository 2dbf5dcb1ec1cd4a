#pragma once

#include <QString>

// The price typed into the wish list: trimmed, a decimal number with "." as its only decimal
// separator. Empty text and text that is no such number ("12,99") give 0.
double parseWishListPrice(const QString& text);

// The price as the list shows it: two decimals with ".", a space and "€" ("12.99 €").
QString wishListPriceText(double preis);

// The price field's text for a listed price text: everything before the "€", the space
// before it included.
QString priceFieldText(const QString& priceText);
