#pragma once

#include "pages/filter/page_finder.h"

namespace VostDigital::TavioStudio {

class FavoriteContent : public FoundPageRow {
  REFLECTED(FavoriteContent, FoundPageRow)

 public:
  Ref<TavioText> description;
};

// Lists the pages below a link whose preference "Favorite" the learner has set.
class FavoriteList : public PageFinder {
  REFLECTED(FavoriteList, PageFinder)

 public:
  Ref<SceneObject> p_favorite, favoriteParent;

  // Runs by itself once the link has come; another call adds the rows again. Throws
  // std::invalid_argument for a link that leads to no page.
  void Filter();

 protected:
  void Start() override { StartRoutine(FilterWhenReady()); }

 private:
  Routine FilterWhenReady();
};

}  // namespace VostDigital::TavioStudio
