#include "app/view/ViewPageFactory.h"

ViewPages MakeViewPages()
{
    return {};
}
