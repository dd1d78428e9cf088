/*
 * Shows the sample page twice, as it first appears and after one tap.
 */
#include "SnapRegistry.h"

#include "shell/SamplePage.h"

namespace {
snap::SnapRegistry::Registration sample(QStringLiteral("sample"), QStringLiteral("the sample page"),
                                        [](platform::Stage& stage) {
                                            stage.addChild(std::make_shared<shell::SamplePage>());
                                        });

snap::SnapRegistry::Registration sampleTapped(QStringLiteral("sample-tapped"),
                                              QStringLiteral("the sample page after one tap"),
                                              [](platform::Stage& stage) {
                                                  auto page = std::make_shared<shell::SamplePage>();
                                                  stage.addChild(page);
                                                  // The tap is a direct call on the page and not a
                                                  // pointer event through the stage, so it depends on
                                                  // no position. It comes after the page has joined
                                                  // the stage.
                                                  page->tap();
                                              });
}  // namespace
