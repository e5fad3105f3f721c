#pragma once

/// Opens a form that tells how big the career's world and its histories are.
void ShowCareerParameters();
