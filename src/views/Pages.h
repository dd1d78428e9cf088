#pragma once

// Every page the shell opens.
#include "views/customer/Dashboard.h"
#include "views/customer/LoginPage.h"
#include "views/entry/EntryPage.h"
#include "views/order/CategoryPage.h"
#include "views/order/PlatePricesPage.h"
#include "views/order/ProductPage.h"
#include "views/periphery/BrisalPage.h"
#include "views/periphery/BrowserFavoritesPage.h"
#include "views/periphery/GuaranteePage.h"
#include "views/periphery/LocationsPage.h"
#include "views/setup/ConfigPage.h"
