/*
 * Tests the ways to pick pages by their traits: a filter that lists the matching pages below a
 * linked node, a list of the pages marked as favourites, and option buttons that enable a search.
 * The fixture's constructor puts pages and traits in place, and Show then builds a scene around
 * the component under test and opens page 1. Rows copied from a template appear under Results,
 * where the tests read their titles, tints and names before they click one to change page.
 */
#include "app/controller_test.h"
#include "engine/graphics/text.h"
#include "pages/content/change_color_behavior.h"
#include "pages/filter/choices.h"
#include "pages/filter/content_filter_behavior.h"
#include "pages/filter/favorite_list.h"
#include "prefs/tavio_player_prefs.h"
#include "prefs/tavio_template_prefs.h"
#include "uiext/buttons/toggle_button.h"

namespace VostDigital::TavioStudio {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The page of node 1 links to node 2. Below that are 3, 4 and 5, and 6 below 3. The page also has
// a list of two options for the transfer.
class PageFinderTest : public ControllerTest {
 protected:
  PageFinderTest() {
    PageData& page = AddPage(1);
    // Object 1 fills the scene's Link with node 2, the node whose descendants are searched.
    page.pageObjects = {ObjectOf(1, {Content(1, "2")})};
    page.pageObjectLists = {{.templateObjectList{5},
                             .pageObjectGroups = {{1, 0, {ObjectOf(6, {Content(6, "CamaCama")})}},
                                                  {2, 1, {ObjectOf(6, {Content(6, "Carro")})}}}}};
    AddPage(2, 1);
    for (const std::uint64_t node : {3, 4, 5}) AddPage(node, 2);
    AddPage(6, 3);

    TavioTemplatePrefs::Initialize(std::make_shared<TemplatePrefsData>(TemplatePrefsData{{
                                       Traits(3, "Bed", {"CamaCama", "Debilitado", "Um"}),
                                       Traits(4, "Car", {"Carro"}),
                                       Traits(5, "Bed again", {"CamaCama", "UmMiSemApoio", "Dois"}),
                                       Traits(6, "Deep", {"CamaCama", "Debilitado", "Um"}),
                                   }}),
                                   false);
  }

  // Pairs the traits with the keys by position, so at most three fit. Fewer leave the later keys
  // out altogether: Car has a Transferencia but neither of the other two.
  static TemplatePrefsItem Traits(std::uint64_t node, std::string title,
                                  std::vector<std::string> traits) {
    TemplatePrefsItem item{.pageNode{node}};
    item.pageNodePrefs.push_back({"Title", std::move(title), "System.String"});
    const char* keys[] = {"Transferencia", "Acometimento", "NCuidadores"};
    for (std::size_t i = 0; i < traits.size(); ++i) {
      item.pageNodePrefs.push_back({keys[i], std::move(traits[i]), "System.String"});
    }
    return item;
  }

  // `finder` becomes a component of Screen and `row` one of the template Row. Each is spliced in
  // after the indentation that its place in the scene needs, so it is passed as a single line.
  void Show(const std::string& finder, const std::string& row) {
    Service<Stage>().Resize({400, 800});
    UsePages(R"(
- name: Screen
  Canvas: {}
  VerticalLayoutGroup: {}
  ChangeColorBehavior: {}
  )" + finder +
             R"(
  children:
    - name: Link
      TemplateLinkBehaviour:
        id: 1
        propertyCollection:
          - {id: 1, propertySource: self@TemplateLinkBehaviour, propertyName: link,
             propertyType: VostDigital.TavioStudio.Link}
    - name: Options
      LayoutElement: {preferredHeight: 100}
      VerticalLayoutGroup: {}
      TemplateObjectListBehaviour: {id: 5, container: self, baseObject: Option}
      children:
        - name: Option
          LayoutElement: {preferredHeight: 50}
          Image: {}
          TavioToggleButton: {}
          TemplateObject:
            id: 6
            propertyCollection:
              - {id: 6, propertySource: Label@Text, propertyName: text, propertyType: System.String}
          children: [{name: Label, Text: {}}]
    - name: Panel
      LayoutElement: {preferredHeight: 400}
      active: false
      children: [{name: Results, VerticalLayoutGroup: {}}]
    - name: Row
      active: false
      LayoutElement: {preferredHeight: 40}
      TavioImage: {}
      TavioButton: {}
      )" + row +
             R"(
      children: [{name: Title, TavioText: {}}, {name: Description, TavioText: {}}]
)");
    Open(1);
  }

  // The rows' titles, each with the place in the table of its tint.
  static std::vector<std::string> Rows(const std::string& list) {
    std::vector<std::string> rows;
    // Screen leaves its ChangeColorBehavior at the defaults, so a new one has the same table.
    const auto& tints = ChangeColorBehavior().backgroundColorGradient;
    for (const SceneObject* row : Find(list).children()) {
      const Color color = row->GetComponent<TavioImage>()->color();
      // The colour must equal an entry exactly. A row whose colour is not in the table shows its
      // title alone, as "Deep" does in fourth place.
      const auto tint = std::ranges::find(tints, color, ToColor);
      rows.push_back(row->GetComponent<FoundPageRow>()->title->text() +
                     (tint == tints.end() ? "" : fmt::format(" {}", tint - tints.begin())));
    }
    return rows;
  }
  static std::vector<std::string> Names(const std::string& list) {
    std::vector<std::string> names;
    for (const SceneObject* row : Find(list).children()) names.push_back(row->name());
    return names;
  }
};

TEST_F(PageFinderTest, TheFilterListsTheMatchingPagesAndOpensThem) {
  Show(
      "ContentFilterBehavior: {templateLinkBehaviour: Link, TypeTransferChildren: Options, "
      "resultPanel: Panel, baseResult: Row, resultParent: Results}",
      "FilterResult: {title: Title, background: self}");
  auto& filter = Find<ContentFilterBehavior>("Screen");
  // With every criterion empty, all four pages below node 2 match, at both depths, while node 2
  // itself is not listed.
  filter.Filter();
  Settle();
  EXPECT_THAT(Rows("Results"), ElementsAre("Bed 0", "Car 1", "Bed again 2", "Deep"));
  EXPECT_THAT(Names("Results"), ElementsAre("Row_1", "Row_2", "Row_3", "Row_4"));
  EXPECT_TRUE(Find("Panel").activeSelf());

  // The click sets the transfer to the option's text, CamaCama. Together with Debilitado that
  // leaves nodes 3 and 6, as node 5 has only the first of the two. Their rows are added below the
  // four of the first search, with names counted from Row_1 again.
  Click("Option (0)");
  filter.acometimento = "Debilitado";
  filter.Filter();
  Settle();
  EXPECT_EQ(filter.transferencia, "CamaCama");
  EXPECT_THAT(Rows("Results"), ElementsAre("Bed 0", "Car 1", "Bed again 2", "Deep", "Bed", "Deep"));
  EXPECT_THAT(Names("Results"), ElementsAre("Row_1", "Row_2", "Row_3", "Row_4", "Row_1", "Row_2"));
  // A second click releases the option and empties the criterion at once, without a new search.
  Click("Option (0)");
  EXPECT_EQ(filter.transferencia, "");

  // Closing removes the rows of both searches, so Row_2 names a single row when it is clicked
  // further down.
  filter.CloseResult();
  Settle();
  EXPECT_THAT(Find("Results").children(), IsEmpty());
  EXPECT_FALSE(Find("Panel").activeSelf());
  filter.acometimento = "";
  // No page has this value, so a dialog appears and the panel stays hidden. The transfer is empty
  // again and no longer rules out node 4, so its absent NCuidadores is read and logs the one
  // error.
  filter.nCuidadores = "Tres";
  filter.Filter();
  Settle();
  ASSERT_EQ(dialogs().open.size(), 1U);
  EXPECT_EQ(dialogs().open.front().title, "Sem resultados");
  EXPECT_EQ(dialogs().open.front().message,
            "Nenhum resultado encontrado que corresponda à sua pesquisa.");
  EXPECT_FALSE(Find("Panel").activeSelf());
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("\"NCuidadores\" in node id 4")));

  filter.nCuidadores = "";
  filter.Filter();
  Settle();
  Click("Row_2");
  EXPECT_EQ(app().currentNodeId, 4);
}

TEST_F(PageFinderTest, TheFavouritesAreTheMarkedPagesBelowTheLink) {
  // Three states of the mark: true for 4 and 6, false for 5, never set for 3. Just the true ones
  // are listed, and 6 shows that pages two levels below the link count.
  TavioPlayerPrefsByNode::SetBool(4, "Favorite", true);
  TavioPlayerPrefsByNode::SetBool(6, "Favorite", true);
  TavioPlayerPrefsByNode::SetBool(5, "Favorite", false);
  Show("FavoriteList: {templateLinkBehaviour: Link, p_favorite: Row, favoriteParent: Results}",
       "FavoriteContent: {title: Title, description: Description, background: self}");
  Find("Panel").SetActive(true);
  Settle();
  EXPECT_THAT(Rows("Results"), ElementsAre("Car 0", "Deep 1"));
  const auto description = [](int row) {
    return Find("Results").children()[row]->GetComponent<FavoriteContent>()->description->text();
  };
  // The three traits are joined with a comma and a space in the order of the keys. An absent one
  // leaves its place empty and logs an error, hence the two errors for node 4.
  EXPECT_EQ(description(0), "Carro, , ");
  EXPECT_EQ(description(1), "CamaCama, Debilitado, Um");
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("\"Acometimento\" in node id 4"),
                                        testing::HasSubstr("\"NCuidadores\" in node id 4")));
  Click(*Find("Results").children()[1]);
  EXPECT_EQ(app().currentNodeId, 6);
}

using ChoicesTest = ControllerTest;

// An option of each kind, a way of transfer and a number of caregivers, with the captions that show
// what is chosen and the search that waits for a choice.
constexpr const char* kChoices = R"(
- name: Screen
  Canvas: {}
  ChoicesController:
    transferTypeText: Transfer
    caregiverText: Caregivers
    searchBt: Search
    circleSearch: Circle
    magnifierSearch: Magnifier
    textSearch: SearchText
    active: '#00ff00'
    innactive: '#ff0000'
    UpdateInfo: self.CheckSelection
  children:
    - {name: Transfer, Text: {text: Tipo de Transfêrencia}}
    - {name: Caregivers, Text: {text: Nº Cuidadores}}
    - {name: Search, Image: {}, TavioButton: {interactable: false}}
    - {name: Circle, Image: {}}
    - {name: Magnifier, Image: {}}
    - {name: SearchText, Text: {}}
    - name: Bed
      rect: {anchors: top-left, size: 60}
      Image: {}
      TavioToggleButton: {}
      Choice: {bTransfer: true, transferType: CamaCama, label: Bed/Label, checkmark: Bed/Mark,
               selectedBg: Bed/Back}
      children:
        - {name: Label, TavioText: {text: Cama para cama}}
        - {name: Mark, active: false}
        - {name: Back, active: false}
    - name: Two
      rect: {anchors: top-right, size: 60}
      Image: {}
      TavioToggleButton: {}
      Choice: {bCaregiverNumber: true, caregiverNumber: Dois, label: Two/Label, checkmark: Two/Mark,
               selectedBg: Two/Back}
      children:
        - {name: Label, TavioText: {text: Dois}}
        - {name: Mark, active: false}
        - {name: Back, active: false}
)";

TEST_F(ChoicesTest, AnOptionShowsItselfInItsCaptionAndTheSearchWaitsForOne) {
  LoadScene(kChoices);
  const auto& choices = Find<ChoicesController>("Screen");
  // The captions, whether the search may be used, and the options whose marks show.
  const auto state = [&choices] {
    // An option counts as marked only if its check mark and its background both show.
    std::string marks;
    for (const char* option : {"Bed", "Two"}) {
      if (Find(fmt::format("{}/Mark", option)).activeSelf() &&
          Find(fmt::format("{}/Back", option)).activeSelf()) {
        marks += fmt::format(" {}", option);
      }
    }
    // All four parts must agree, so a search button that is only partly updated reads as unusable.
    // The colour is the scene's `active`, #00ff00.
    const bool searchable = choices.searchBt->interactable() && choices.textSearch->enabled() &&
                            choices.circleSearch->color() == Color{0, 1, 0, 1} &&
                            choices.magnifierSearch->color() == Color{0, 1, 0, 1};
    return fmt::format("{} | {} |{}{}", choices.transferTypeText->text(),
                       choices.caregiverText->text(), searchable ? " search" : "", marks);
  };
  // The steps build on each other. A caption takes the label of the chosen option, with
  // "Cuidadores" added for the number, and returns to its first text when the option is released.
  // One choice of either kind is enough for the search, so it stays usable after the third click.
  const std::pair<const char*, const char*> steps[] = {
      {"Bed", "Cama para cama | Nº Cuidadores | search Bed"},
      {"Two", "Cama para cama | Dois Cuidadores | search Bed Two"},
      {"Bed", "Tipo de Transfêrencia | Dois Cuidadores | search Two"},
      {"Two", "Tipo de Transfêrencia | Nº Cuidadores |"},
  };
  for (const auto& [option, shown] : steps) {
    Click(option);
    EXPECT_EQ(state(), shown) << option;
  }
  EXPECT_EQ(choices.circleSearch->color(), (Color{1, 0, 0, 1}));
  // The chosen values still read CamaCama and Dois with nothing selected, so they mean something
  // only while the matching flag is set.
  EXPECT_EQ(choices.chosenTransfertype, TransferType::CamaCama);
  EXPECT_EQ(choices.chosenCaregiverNumber, CaregiverNumber::Dois);
  EXPECT_FALSE(choices.selectedTransferType || choices.selectedCaregiverNumber);
}

}  // namespace
}  // namespace VostDigital::TavioStudio
