#pragma once
#include <functional>
#include <string>

#include "contest/ContestModeController.h"
#include "scenes/contest/WardrobeManifest.h"

class GameObject;

// Builds a contest scene from the mode's configuration and wardrobe manifest:
// the same scene for every mode, so a new item is a manifest line.
namespace ContestScene {
using AttachController = std::function<ContestModeController*(GameObject* root)>;

void Build(const ModeConfig& config, const WardrobeManifest& wardrobe, const AttachController& attach);

// The scene of the mode of that name (kModeNames), from its table and manifest.
void Build(const std::string& mode);

// Parts of the scene, in drawing order (ContestScenePanels.cpp).
void BuildJudging(GameObject* root, ContestModeController& c);
void BuildStartPanel(GameObject* root, ContestModeController& c, const ModeConfig& config);
void BuildPreviewAndPhoto(GameObject* root, ContestModeController& c);
void BuildNotices(GameObject* root, ContestModeController& c);
void BuildResult(GameObject* root, ContestModeController& c);
void BuildCoinsAndLoading(GameObject* root, ContestModeController& c, const ModeConfig& config,
                          const std::string& backdrop);
void BuildSounds(GameObject* root, ContestModeController& c);

// The staged moments (ContestSceneMoments.cpp).
void BuildJudges(GameObject* judgesPanel, ContestModeController& c);
void BuildRoundTitle(GameObject* area, ContestModeController& c);
void BuildCrowd(GameObject* area);
void BuildTrophy(GameObject* root, ContestModeController& c);
void BuildTieBanner(GameObject* root, ContestModeController& c);
void BuildLossPanel(GameObject* result, ContestModeController& c);
void BuildResultCounters(GameObject* result, ContestModeController& c);
void BuildUnlockSparkle(GameObject* root, ContestModeController& c);
}  // namespace ContestScene
