#pragma once

#include "views/placeholders/PlaceholderPage.h"

// Stands in for the page until it is built.
class LoginPage : public PlaceholderPage {
public:
    LoginPage() : PlaceholderPage(QStringLiteral("LoginPage")) {}
};
