/*
 * Registers the check's two events and three operations for reflection, so that a scene can
 * connect them to a recorder.
 */
#include "sample/scripts/take_check.h"

#include "engine/reflection/reflect.h"

namespace VostDigital::TavioStudio::Sample {

REFLECT(TakeCheck) {
  REFLECT_FIELD(OnTake);
  REFLECT_FIELD(OnNoTake);
  REFLECT_OPERATION(Began);
  REFLECT_OPERATION(Took);
  REFLECT_OPERATION(Ended);
}

}  // namespace VostDigital::TavioStudio::Sample
