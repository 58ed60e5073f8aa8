/*
 * Fills one class registry with the rooms and clips of levels 1 to 10, the built-in ones.
 */
#include "levels/register.h"

#include "levels/level1/register.h"
#include "levels/level2/register.h"
#include "levels/level3/register.h"
#include "levels/level4/register.h"
#include "levels/level5/register.h"
#include "levels/level6/register.h"
#include "levels/level7/register.h"
#include "levels/level8/register.h"
#include "levels/level9/register.h"
#include "levels/level10/register.h"

namespace levels {

void registerLevels(stage::Classes& classes) {
  // The shell later creates a room by name, "level1" for level 1, so registration has to come
  // before the first visit.
  registerLevel1(classes);
  registerLevel2(classes);
  registerLevel3(classes);
  registerLevel4(classes);
  registerLevel5(classes);
  registerLevel6(classes);
  registerLevel7(classes);
  registerLevel8(classes);
  registerLevel9(classes);
  registerLevel10(classes);
}

}  // namespace levels
