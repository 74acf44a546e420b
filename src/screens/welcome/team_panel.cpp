#include "screens/welcome/team_panel.h"

#include "engine/reflection/reflect.h"
#include "foundation/text/compare_utils.h"
#include "foundation/text/strings.h"
#include "screens/internal/lists.h"
#include "state/app_state.h"
#include "state/local_copy.h"

namespace VostDigital::TavioStudio {
namespace {

std::string TeamFilePath(const std::string& key) {
  return IOUtils::CombinePaths(
      {AppState::GetTeamsPersistentDataPath(AppState::Current().appId, key),
       AppState::FileNameTeamData});
}

}  // namespace

REFLECT(TeamPanel) {
  REFLECT_FIELD(teamPanel);
  REFLECT_FIELD(teamScrollContainer);
  REFLECT_FIELD(teamPanelFilter);
  REFLECT_FIELD(baseTeamPlayerItem);
}

void TeamPanel::Awake() {
  teamPanel->SetActive(false);
  Lists::SetModelAside(baseTeamPlayerItem->sceneObject(), *teamScrollContainer);
  teamPanelFilter->onValueChanged.AddListener(this,
                                              [this](const std::string& text) { Filter(text); });
}

void TeamPanel::ShowTeamPanel(const std::string& key, const LoginResponseObject& team) {
  shown_ = {key, team};
  teamPanelFilter->setText("");
  Lists::Clear(*teamScrollContainer);

  std::vector<TeamPlayer> members = team.team;
  Lists::SortByName(members, &TeamPlayer::name);
  for (const TeamPlayer& member : members) {
    Lists::AddRow(baseTeamPlayerItem->sceneObject(), *teamScrollContainer, member.name)
        .GetComponent<WelcomeTeamPlayerBehaviour>()
        ->Init(member.name, member.username, member.picture,
               [this, username = member.username] { Choose(username); });
  }
  teamPanel->SetActive(true);
  Layout::ForceUpdate();
}

void TeamPanel::Filter(std::string_view text) const {
  const std::vector<std::string_view> words = Split(Trim(text), ' ');
  for (SceneObject* row : teamScrollContainer->children()) {
    row->SetActive(std::ranges::any_of(
        words, [row](std::string_view word) { return CompareUtils::Contains(row->name(), word); }));
  }
}

void TeamPanel::Choose(const std::string& username) {
  chosenFrom_ = shown_;
  teamPanel->SetActive(false);
  OnMemberChosen.Invoke(username);
}

bool TeamPanel::HasMember(const std::string& username) const {
  return std::ranges::any_of(chosenFrom_.answer.team, [&](const TeamPlayer& member) {
    return ToLowerInvariant(member.username) == ToLowerInvariant(username);
  });
}

void TeamPanel::CacheTeamData() const {
  Log::Guard([this] { LocalCopy::Write(TeamFilePath(chosenFrom_.key), chosenFrom_.answer); });
}

std::optional<LoginResponseObject> TeamPanel::ReadCachedTeam(const std::string& key) {
  LoginResponseObject team;
  bool found = false;
  Log::Guard([&] { found = LocalCopy::Read(TeamFilePath(key), team); });
  return found ? std::optional(std::move(team)) : std::nullopt;
}

}  // namespace VostDigital::TavioStudio
