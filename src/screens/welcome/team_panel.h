#pragma once

#include <optional>
#include <string>

#include "engine/controls/input_field.h"
#include "foundation/model/login_data.h"
#include "foundation/scene/dynamic_events.h"
#include "screens/welcome/welcome_team_player_behaviour.h"

namespace VostDigital::TavioStudio {

// Lists the members of a team that shares this device, for one of them to be chosen.
class TeamPanel : public Component {
  REFLECTED(TeamPanel, Component)

 public:
  Ref<SceneObject> teamPanel, teamScrollContainer;
  Ref<InputField> teamPanelFilter;
  Ref<WelcomeTeamPlayerBehaviour> baseTeamPlayerItem;
  // With the member's user name.
  DynamicStringEvent OnMemberChosen;

  // What CacheTeamData has kept for that key, if anything. A damaged file is logged.
  static std::optional<LoginResponseObject> ReadCachedTeam(const std::string& key);

  // `team` is the server's answer to `key`.
  void ShowTeamPanel(const std::string& key, const LoginResponseObject& team);

  // These three are about the team from which a member was last chosen.
  const std::string& teamToken() const { return chosenFrom_.key; }
  bool HasMember(const std::string& username) const;
  // A failure is logged.
  void CacheTeamData() const;

 protected:
  void Awake() override;

 private:
  struct Team {
    std::string key;
    LoginResponseObject answer;
  };

  void Filter(std::string_view text) const;
  void Choose(const std::string& username);

  Team shown_, chosenFrom_;
};

}  // namespace VostDigital::TavioStudio
