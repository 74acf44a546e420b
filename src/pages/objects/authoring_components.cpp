/*
 * Registers the fields of the authoring components with reflection, one block for each component
 * of the header. A field added there needs its own entry here to be reflected.
 */
#include "pages/objects/authoring_components.h"

#include "engine/reflection/reflect.h"

namespace VostDigital::TavioStudio {

REFLECT(TemplateActivityEssayBehaviour) { REFLECT_FIELD(question); }

REFLECT(TemplateActivityQuizBehaviour) {
  REFLECT_FIELD(question);
  REFLECT_FIELD(answer);
}

REFLECT(TemplateActivitySurveyBehaviour) { REFLECT_FIELD(question); }

REFLECT(TemplateActivityTrueFalseBehaviour) {
  REFLECT_FIELD(question);
  REFLECT_FIELD(answer);
}

// These names also stand as text in the component's kAttributes, so a renamed field has to be
// changed in both places.
REFLECT(TemplateAssetBundleBehaviour) {
  REFLECT_FIELD(assetBundleAndroidPath);
  REFLECT_FIELD(assetBundleIOSPath);
  REFLECT_FIELD(assetBundleTVOSPath);
  REFLECT_FIELD(assetBundleWebGLPath);
  REFLECT_FIELD(assetBundleStandaloneWindowsPath);
  REFLECT_FIELD(assetBundleStandaloneOSXPath);
  REFLECT_FIELD(assetBundleStandaloneLinuxPath);
  REFLECT_FIELD(assetBundleWSAPath);
}

REFLECT(TemplateObjectVaultBehaviour) {
  REFLECT_FIELD(SceneObjects);
  REFLECT_FIELD(SceneLists);
}

}  // namespace VostDigital::TavioStudio
