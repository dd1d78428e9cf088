#pragma once

// Every page the shell opens. A page that is still a stand-in comes from
// views/placeholders/; building the page means replacing its line here.
#include "views/BrowserFavoritesPage.h"
#include "views/CategoryPage.h"
#include "views/ConfigPage.h"
#include "views/Dashboard.h"
#include "views/EntryPage.h"
#include "views/LocationsPage.h"
#include "views/LoginPage.h"
#include "views/PlatePricesPage.h"
#include "views/ProductPage.h"
#include "views/placeholders/BrisalPage.h"
#include "views/placeholders/GuaranteePage.h"
