#pragma once

// Every page the shell opens.
#include "views/BrisalPage.h"
#include "views/BrowserFavoritesPage.h"
#include "views/CategoryPage.h"
#include "views/ConfigPage.h"
#include "views/Dashboard.h"
#include "views/EntryPage.h"
#include "views/GuaranteePage.h"
#include "views/LocationsPage.h"
#include "views/LoginPage.h"
#include "views/PlatePricesPage.h"
#include "views/ProductPage.h"
