/*
 * Maps a lending overview caption to its order by exact, case-sensitive comparison with five fixed
 * captions; any other text gives no order.
 */
#include "overvieworder.h"

#include <array>
#include <utility>

std::optional<LentOrder> overviewOrderOf(const QString& caption) {
    static const std::array<std::pair<const char*, LentOrder>, 5> kOrders{{
        {"Titel", LentOrder::Title},
        {"An", LentOrder::Borrower},
        {"Datum", LentOrder::Date},
        {"Anmerkungen", LentOrder::Remark},
        {"Nummer", LentOrder::Nummer},
    }};
    for (const auto& [shown, order] : kOrders) {
        if (caption == QLatin1String(shown)) {
            return order;
        }
    }
    return std::nullopt;
}
