#pragma once

#include <string>

#include "pages/controls/tavio_controls.h"

namespace VostDigital::TavioStudio {

enum class TransferType {
  andarComAndador,
  andarComDuasMuletas,
  andarComUmaMuleta,
  CadeiraECamaBaixaCadeira,
  CamaBaixaCadeiraECadeira,
  CadeiraCamaAlta,
  CamaAltaCadeira,
  CadeiraCarro,
  CarroCadeira,
  LevantarPacienteCaido,
  CamaCama,
  PosicionamentoDeLencolPassador,
  PosicionamentoDeCorreiasDeGuincho,
  TiposDeApoioCarga
};
enum class Involvement {
  Debilitado,
  UmMiSemApoio,
  DoisMiSemApoio,
  UmMiEUmMsSemApoio,
  QuatroMSemApoio
};
enum class CaregiverNumber { Um, Dois, Tres };

// What has been chosen on the content filter's screen, its captions, and its search button.
class ChoicesController : public Component {
  REFLECTED(ChoicesController, Component)

 public:
  TransferType chosenTransfertype{};
  Involvement chosenInvolvement{};
  CaregiverNumber chosenCaregiverNumber{};
  bool selectedTransferType = false, selectedInvolvement = false, selectedCaregiverNumber = false;

  Ref<Text> transferTypeText, involvementText, caregiverText;
  Ref<TavioButton> searchBt;
  Ref<Graphic> circleSearch, magnifierSearch;
  Ref<Text> textSearch;
  Color active = Color::White(), innactive = Color::White();
  // After an option was switched.
  Event<> UpdateInfo;

  static std::string GetTransferTypeDefault() { return "Tipo de Transfêrencia"; }
  static std::string GetInvolvementDefault() { return "Acometimento"; }
  static std::string GetCaregiverDefault() { return "Nº Cuidadores"; }

  // Enables the search while anything is selected.
  void CheckSelection() const;
  void EnableSearchButton(bool enable) const;
};

// One option, beside its toggle button.
class Choice : public Component {
  REFLECTED(Choice, Component)

 public:
  // Which of the three values below it stands for.
  bool bTransfer = false, bInvolvement = false, bCaregiverNumber = false;
  TransferType transferType{};
  Involvement involvement{};
  CaregiverNumber caregiverNumber{};

  Ref<TavioText> label;
  // Shown while it is selected.
  Ref<SceneObject> checkmark, selectedBg;
  // The scene's first active one, found at each change.
  Ref<ChoicesController> choicesController;

  void SendInfo(bool selected);

 protected:
  void OnEnable() override;
};

}  // namespace VostDigital::TavioStudio
