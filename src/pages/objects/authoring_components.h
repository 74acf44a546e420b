/*
 * Declares components that hold data and have no behaviour of their own. The activity components
 * refer to the lists that make up a question and, for some, its answer; the others hold bundle
 * paths or references to the parts of a scene. The fields are public and are registered for
 * reflection in the matching source file.
 */
#pragma once

#include <array>
#include <string>
#include <vector>

#include "pages/lists/template_object_list_behaviour.h"
#include "pages/objects/template_attributes.h"
#include "pages/objects/template_object_behaviour.h"

// What the authoring tool leaves in template scenes. The player carries it and reads none of it.

namespace VostDigital::TavioStudio {

class TemplateActivityEssayBehaviour : public Component {
  REFLECTED(TemplateActivityEssayBehaviour, Component)

 public:
  Ref<TemplateObjectListBehaviour> question;
};

// Has the same fields as the true-false activity, so only the type tells the two apart.
class TemplateActivityQuizBehaviour : public Component {
  REFLECTED(TemplateActivityQuizBehaviour, Component)

 public:
  Ref<TemplateObjectListBehaviour> question, answer;
};

// Differs from the essay activity by its type alone.
class TemplateActivitySurveyBehaviour : public Component {
  REFLECTED(TemplateActivitySurveyBehaviour, Component)

 public:
  Ref<TemplateObjectListBehaviour> question;
};

class TemplateActivityTrueFalseBehaviour : public Component {
  REFLECTED(TemplateActivityTrueFalseBehaviour, Component)

 public:
  Ref<TemplateObjectListBehaviour> question, answer;
};

// Where the template's bundle is for each platform.
class TemplateAssetBundleBehaviour : public Component {
  REFLECTED(TemplateAssetBundleBehaviour, Component)

 public:
  // The entries name fields by text, which the compiler doesn't check: after a field is renamed,
  // an old entry here still builds but matches nothing. The array takes its size from the list, so
  // an entry can be added without changing a count.
  static constexpr auto kAttributes =
      std::to_array<HideInTemplateAttribute>({{"assetBundleAndroidPath"},
                                              {"assetBundleIOSPath"},
                                              {"assetBundleTVOSPath"},
                                              {"assetBundleWebGLPath"},
                                              {"assetBundleStandaloneWindowsPath"},
                                              {"assetBundleStandaloneOSXPath"},
                                              {"assetBundleStandaloneLinuxPath"},
                                              {"assetBundleWSAPath"}});

  // A path that was never filled in is an empty string.
  std::string assetBundleAndroidPath, assetBundleIOSPath, assetBundleTVOSPath, assetBundleWebGLPath,
      assetBundleStandaloneWindowsPath, assetBundleStandaloneOSXPath,
      assetBundleStandaloneLinuxPath, assetBundleWSAPath;
};

// Refers to all the template objects and lists of its scene.
class TemplateObjectVaultBehaviour : public Component {
  REFLECTED(TemplateObjectVaultBehaviour, Component)

 public:
  std::vector<Ref<TemplateObjectBehaviour>> SceneObjects;
  std::vector<Ref<TemplateObjectListBehaviour>> SceneLists;
};

}  // namespace VostDigital::TavioStudio
