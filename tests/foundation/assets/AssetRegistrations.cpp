/*
 * Registers the test components, so that XML templates can name them.
 */
#include "foundation/assets/AssetFixture.h"

ORV_REGISTER_COMPONENT(CountingInitializer);
ORV_REGISTER_COMPONENT(TextLabel);
