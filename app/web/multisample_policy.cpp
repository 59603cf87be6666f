#include "app/web/multisample_policy.hpp"

namespace bb::web {

bool WantsMultisampling(double pixelRatio, bool allowedByPage) {
    const double ratio = pixelRatio > 0 ? pixelRatio : 1;  // NaN fails the test too
    return allowedByPage && ratio < kFinePixelRatio;
}

}  // namespace bb::web
