#pragma once
// How an advertisement ended, as an advertising adapter reports it.

namespace Enums {

enum class AdsResult {
    None = 0,
    Success = 1,
    NotAvailable = 2,
    Start = 3,
    Fail = 4,
    Watched = 5,
    Canceled = 6,
    Clicked = 7,
};

}  // namespace Enums
