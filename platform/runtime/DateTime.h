#pragma once

namespace runtime {

// A calendar date with a time of day, in the proleptic Gregorian calendar; months and days
// count from 1.
struct DateTime {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// 0 for Sunday up to 6 for Saturday.
int dayOfWeek(const DateTime& moment);

} // namespace runtime
