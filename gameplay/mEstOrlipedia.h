// The encyclopedia page (state 16000) shown before certain levels: the fairy queen
// speaks in a speech bubble (story, tips, jokes, quotations), some pages with a small
// scene of fairies, two of them animated. "OK" leads to play.
#pragma once

#include <cstdint>

namespace mEstOrlipedia {

// The demo clock of the animated scenes: 0 on entry, +1 per step, after 300 back to -50.
extern int16_t ContadorDemo;

void Procesar();
void Dibujar();
void ActualizarBotones();
void DibujarBotones();

// True when (episode, level) has a page.
bool TienePagina(int32_t episodio, int32_t nivel);

void Reiniciar();

}  // namespace mEstOrlipedia
