/*
 * Awaits a refresh's requests in turn, skipping empty handles, then checks the flags their
 * callbacks set; an empty list gives true.
 */
#include "store/refetch.h"

#include <algorithm>

namespace VostDigital::TavioStudio {

Task<bool> AllAnswered(Refetches refetches) {
  for (const Refetch& refetch : refetches) {
    if (refetch.request) co_await refetch.request;
  }
  co_return std::ranges::all_of(refetches,
                                [](const Refetch& refetch) { return *refetch.answered; });
}

}  // namespace VostDigital::TavioStudio
