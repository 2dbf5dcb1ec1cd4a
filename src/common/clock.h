#pragma once

#include <QDate>

// Today's date for the windows that stamp what the user enters; tests hand in a fixed day.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDate today() const = 0;
};

// The computer's own calendar.
class SystemClock final : public Clock {
public:
    QDate today() const override { return QDate::currentDate(); }
};
