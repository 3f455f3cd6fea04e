<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>StoryTr</name>
    <message>
        <source>nothing may follow &quot;%1&quot;</source>
        <translation>nada pode vir depois de &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the board is never opened</source>
        <translation>a prancheta nunca é aberta</translation>
    </message>
    <message>
        <source>the drill is never played</source>
        <translation>o exercício nunca é reproduzido</translation>
    </message>
    <message>
        <source>a saved board starts with &quot;nosettings&quot;</source>
        <translation>uma prancheta salva começa com &quot;nosettings&quot;</translation>
    </message>
    <message>
        <source>nosettings is given twice</source>
        <translation>nosettings aparece duas vezes</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not belong before the board is opened</source>
        <translation>&quot;%1&quot; não pode vir antes de a prancheta ser aberta</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not belong before the drill&apos;s play</source>
        <translation>&quot;%1&quot; não pode vir antes da reprodução do exercício</translation>
    </message>
    <message>
        <source>the story is longer than a day</source>
        <translation>a gravação dura mais de um dia</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a command of a saved board</source>
        <translation>&quot;%1&quot; não é um comando de uma prancheta salva</translation>
    </message>
    <message>
        <source>the file is cut short (its last line &quot;%1&quot; is missing)</source>
        <translation>o arquivo está incompleto (falta a última linha, &quot;%1&quot;)</translation>
    </message>
</context>
<context>
    <name>kel::AboutDialog</name>
    <message>
        <source>About Kelvaro</source>
        <translation>Sobre o Kelvaro</translation>
    </message>
    <message>
        <source>&lt;b&gt;Kelvaro %1&lt;/b&gt;</source>
        <translation>&lt;b&gt;Kelvaro %1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Training drills and tactics boards for soccer coaches.</source>
        <translation>Exercícios de treino e pranchetas táticas para treinadores de futebol.</translation>
    </message>
    <message>
        <source>Settings file</source>
        <translation>Arquivo de configurações</translation>
    </message>
    <message>
        <source>Recent boards</source>
        <translation>Pranchetas recentes</translation>
    </message>
    <message>
        <source>Settings file:</source>
        <translation>Arquivo de configurações:</translation>
    </message>
    <message>
        <source>Recent boards:</source>
        <translation>Pranchetas recentes:</translation>
    </message>
</context>
<context>
    <name>kel::BoardCommands</name>
    <message>
        <source>The board&apos;s own key (see its row above)</source>
        <translation>A tecla própria da prancheta (veja a linha dela acima)</translation>
    </message>
    <message>
        <source>Timeline (playing)</source>
        <translation>Linha do tempo (em reprodução)</translation>
    </message>
    <message>
        <source>Click or drag along the bar under the board to go to any moment; the buttons beside it go to the start, pause, go to the end and change the speed, mark in and out a stretch and switch the loop: one drill (between two Enter ticks), the whole story or the marked stretch</source>
        <translation>Clique ou arraste na barra abaixo da prancheta para ir a qualquer momento; os botões ao lado vão para o início, pausam, vão para o fim e mudam a velocidade, marcam o início e o fim de um trecho e mudam o modo de repetição: um exercício (entre dois Enter), a gravação inteira ou o trecho marcado</translation>
    </message>
    <message>
        <source>Playing, paused</source>
        <translation>Em reprodução, pausado</translation>
    </message>
    <message>
        <source>P, then draw with the left button: a pen over the frozen moment, not in the story; it starts as you last set the pen on this board (purple freehand on a new one), shown in its chip (F5 colour, F6 kind, Backspace takes back, S saves a picture with it); the strokes go when playing goes on. Other keys and clicks do nothing while playing</source>
        <translation>P e depois desenhe com o botão esquerdo: uma caneta sobre o momento congelado, fora da gravação; ela começa como você a deixou da última vez nesta prancheta (roxa à mão livre numa nova) e aparece na etiqueta dela (F5 cor, F6 tipo de traço, Backspace desfaz, S salva uma imagem com o desenho); os traços somem quando a reprodução continua. As outras teclas e cliques não fazem nada durante a reprodução</translation>
    </message>
    <message>
        <source>Live: play the board&apos;s story again from its start. Playing: carry on live from this very moment (paused if paused; the whole story is kept in recent boards, a saved board only watched in its own file)</source>
        <translation>Ao vivo: reproduzir a gravação da prancheta desde o início. Em reprodução: continuar ao vivo a partir deste exato momento (pausado se estiver pausado; a gravação inteira fica nas pranchetas recentes; uma prancheta salva só é assistida no próprio arquivo)</translation>
    </message>
    <message>
        <source>While playing: slower / faster (¼×, ½×, 1×, 2×, 4×)</source>
        <translation>Durante a reprodução: mais devagar / mais rápido (¼×, ½×, 1×, 2×, 4×)</translation>
    </message>
    <message>
        <source>While playing: to the start / to the end</source>
        <translation>Durante a reprodução: para o início / para o fim</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Caneta</translation>
    </message>
    <message>
        <source>Next pen colour</source>
        <translation>Próxima cor da caneta</translation>
    </message>
    <message>
        <source>Next stroke kind</source>
        <translation>Próximo tipo de traço</translation>
    </message>
    <message>
        <source>Take back the last stroke</source>
        <translation>Desfazer o último traço</translation>
    </message>
    <message>
        <source>Clear the drawing</source>
        <translation>Limpar o desenho</translation>
    </message>
    <message>
        <source>Save a picture</source>
        <translation>Salvar uma imagem</translation>
    </message>
    <message>
        <source>Show toolbar</source>
        <translation>Mostrar barra de ferramentas</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>Show or hide the toolbar above the board (right-click the toolbar for the same); kept for the next time</source>
        <translation>Mostrar ou ocultar a barra de ferramentas acima da prancheta (ou clique com o botão direito na barra); fica assim na próxima vez</translation>
    </message>
    <message>
        <source>Make a video</source>
        <translation>Gerar um vídeo</translation>
    </message>
    <message>
        <source>Make a video (MP4 or animated GIF) of what happened on the board; while playing, of the whole story, from the last Enter, or of the stretch marked on the timeline</source>
        <translation>Gerar um vídeo (MP4 ou GIF animado) do que aconteceu na prancheta; durante a reprodução, da gravação inteira, a partir do último Enter ou do trecho marcado na linha do tempo</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Tela cheia</translation>
    </message>
    <message>
        <source>Full screen on and off</source>
        <translation>Ligar e desligar a tela cheia</translation>
    </message>
    <message>
        <source>Keys and mouse</source>
        <translation>Teclado e mouse</translation>
    </message>
    <message>
        <source>This list of keys (any key or click closes it)</source>
        <translation>Esta lista de teclas (qualquer tecla ou clique fecha)</translation>
    </message>
    <message>
        <source>Save the board</source>
        <translation>Salvar a prancheta</translation>
    </message>
    <message>
        <source>Save the board: everything done on it since it opened, to a .kelvaro file</source>
        <translation>Salvar a prancheta: tudo o que foi feito nela desde que abriu, num arquivo .kelvaro</translation>
    </message>
    <message>
        <source>Jump to the end</source>
        <translation>Pular para o fim</translation>
    </message>
    <message>
        <source>While a saved board plays: jump to its end</source>
        <translation>Enquanto uma prancheta salva é reproduzida: pular para o fim</translation>
    </message>
    <message>
        <source>Pause / go on</source>
        <translation>Pausar / retomar</translation>
    </message>
    <message>
        <source>Pause / go on: the board&apos;s clock stands still (live or playing); select, drag, the pen and the size keys still work, a kick or run starts when it goes on</source>
        <translation>Pausar / retomar: o relógio da prancheta para (ao vivo ou em reprodução); selecionar, arrastar, a caneta e as teclas de tamanho continuam funcionando; um chute ou uma corrida começa quando retomar</translation>
    </message>
    <message>
        <source>Play again</source>
        <translation>Reproduzir de novo</translation>
    </message>
    <message>
        <source>Carry on live</source>
        <translation>Continuar ao vivo</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Mais devagar</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Mais rápido</translation>
    </message>
    <message>
        <source>To the start</source>
        <translation>Para o início</translation>
    </message>
    <message>
        <source>Home / End</source>
        <translation>Home / End</translation>
    </message>
    <message>
        <source>To the end</source>
        <translation>Para o fim</translation>
    </message>
    <message>
        <source>Mark in</source>
        <translation>Marcar início</translation>
    </message>
    <message>
        <source>Mark out</source>
        <translation>Marcar fim</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Repetição</translation>
    </message>
    <message>
        <source>Save a picture with the pen</source>
        <translation>Salvar uma imagem com o desenho</translation>
    </message>
    <message>
        <source>Ghosts</source>
        <translation>Fantasmas</translation>
    </message>
    <message>
        <source>Ctrl+G</source>
        <translation>Ctrl+G</translation>
    </message>
    <message>
        <source>Ghosts on and off: with them on, F9 on a playing board carries on live with what really happened going on beside it, see-through, from that moment (marked on the timeline) to its end; F2 keeps both</source>
        <translation>Ligar e desligar os fantasmas: com eles ligados, F9 numa prancheta em reprodução continua ao vivo com o que aconteceu de verdade rolando ao lado, semitransparente, desde aquele momento (marcado na linha do tempo) até o fim; F2 salva as duas versões</translation>
    </message>
</context>
<context>
    <name>kel::BoardKinds</name>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>Training  DribbleShoot</source>
        <translation>Treino  DribbleShoot</translation>
    </message>
    <message>
        <source>DribbleShoot</source>
        <translation>DribbleShoot</translation>
    </message>
    <message>
        <source>Dribbling and finishing: two attackers, a slalom of five cones and a keeper in front of the goal. Touch a cone and the keeper rushes out; a ground shot the keeper reaches is &quot;No Good!!&quot;, a goal shows &quot;GOAL!!&quot;.</source>
        <translation>Drible e finalização: dois atacantes, um zigue-zague de cinco cones e um goleiro na frente do gol. Se tocar num cone, o goleiro sai; um chute rasteiro que o goleiro alcança é &quot;No Good!!&quot;, um gol mostra &quot;GOAL!!&quot;.</translation>
    </message>
    <message>
        <source>Training  3 : 1</source>
        <translation>Treino  3 : 1</translation>
    </message>
    <message>
        <source>3 : 1</source>
        <translation>3 : 1</translation>
    </message>
    <message>
        <source>Keeping the ball: three attackers pass around one defender, who covers the passing lanes and wins the ball when it comes close.</source>
        <translation>Posse de bola: três atacantes trocam passes em volta de um defensor, que fecha as linhas de passe e rouba a bola quando ela chega perto.</translation>
    </message>
    <message>
        <source>Training  5 : 2</source>
        <translation>Treino  5 : 2</translation>
    </message>
    <message>
        <source>5 : 2</source>
        <translation>5 : 2</translation>
    </message>
    <message>
        <source>Keeping the ball against two defenders: one wins the ball, the other blocks it.</source>
        <translation>Posse de bola contra dois defensores: um rouba a bola, o outro bloqueia.</translation>
    </message>
    <message>
        <source>Training   3 : 3</source>
        <translation>Treino   3 : 3</translation>
    </message>
    <message>
        <source>3 : 3</source>
        <translation>3 : 3</translation>
    </message>
    <message>
        <source>Attacking a goal: three attackers against three defenders and a keeper.</source>
        <translation>Ataque ao gol: três atacantes contra três defensores e um goleiro.</translation>
    </message>
    <message>
        <source>Kelvaro</source>
        <translation>Kelvaro</translation>
    </message>
    <message>
        <source>Kelvaro1</source>
        <translation>Kelvaro1</translation>
    </message>
    <message>
        <source>Tactics board with your own team of ten field players and a keeper, placed in your formation and labelled with your member names.</source>
        <translation>Prancheta tática com o seu time de dez jogadores de linha e um goleiro, posicionados no seu sistema e com os nomes do seu elenco.</translation>
    </message>
    <message>
        <source>Kelvaro2</source>
        <translation>Kelvaro2</translation>
    </message>
    <message>
        <source>Tactics board with both teams, each in its formation; your team in blue, the opponents in red.</source>
        <translation>Prancheta tática com os dois times, cada um no seu sistema; o seu time de azul, o adversário de vermelho.</translation>
    </message>
    <message>
        <source>Drill  </source>
        <translation>Exercício  </translation>
    </message>
    <message>
        <source>Drill</source>
        <translation>Exercício</translation>
    </message>
    <message>
        <source>A drill of your own: players, keepers, computer defenders, equipment and marks where you put them, on the pitch you choose; then play it as any board.</source>
        <translation>Um exercício seu: jogadores, goleiros, defensores controlados pelo computador, material e marcas onde você colocar, no campo que escolher; depois é só reproduzir como qualquer prancheta.</translation>
    </message>
</context>
<context>
    <name>kel::BoardToolbar</name>
    <message>
        <source>Speed</source>
        <translation>Velocidade</translation>
    </message>
    <message>
        <source>Speed (%1 / %2)</source>
        <translation>Velocidade (%1 / %2)</translation>
    </message>
    <message>
        <source>Save to library…</source>
        <translation>Salvar na biblioteca…</translation>
    </message>
</context>
<context>
    <name>kel::BoardWindow</name>
    <message>
        <source>Playing is for watching: F9 carries on live from here</source>
        <translation>A reprodução é só para assistir: F9 continua ao vivo a partir daqui</translation>
    </message>
    <message>
        <source>❚❚ Paused   F8: go on   F9: carry on live</source>
        <translation>❚❚ Pausado   F8: retomar   F9: continuar ao vivo</translation>
    </message>
    <message>
        <source>▶ Playing   F8: pause   F9: carry on live</source>
        <translation>▶ Reproduzindo   F8: pausar   F9: continuar ao vivo</translation>
    </message>
    <message>
        <source>   pen (P)</source>
        <translation>   caneta (P)</translation>
    </message>
    <message>
        <source>❚❚ Paused   F8: go on</source>
        <translation>❚❚ Pausado   F8: retomar</translation>
    </message>
    <message>
        <source>Carried on live: the whole story is kept in recent boards</source>
        <translation>Ao vivo de novo: a gravação inteira fica nas pranchetas recentes</translation>
    </message>
    <message>
        <source>Keys and mouse</source>
        <translation>Teclado e mouse</translation>
    </message>
    <message>
        <source>%1: keys and mouse</source>
        <translation>%1: teclado e mouse</translation>
    </message>
    <message>
        <source>Paused: P turns the pen on, F9 carries on live</source>
        <translation>Pausado: P liga a caneta, F9 continua ao vivo</translation>
    </message>
    <message>
        <source>Pictures (*.bmp *.jpg *.jpeg);;All files (*)</source>
        <translation>Imagens (*.bmp *.jpg *.jpeg);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Going to %1…</source>
        <translation>Indo para %1…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Ghosts on: F9 carries on live beside what really happened</source>
        <translation>Fantasmas ligados: F9 continua ao vivo ao lado do que aconteceu de verdade</translation>
    </message>
    <message>
        <source>Ghosts off</source>
        <translation>Fantasmas desligados</translation>
    </message>
    <message>
        <source>Edit: F3 plays the drill</source>
        <translation>Edição: F3 roda o exercício</translation>
    </message>
</context>
<context>
    <name>kel::CommandLine</name>
    <message>
        <source>Usage: kelvaro [FILE.kelvaro | FILE.kelvaroplan]
A tactics board and training-drill program for soccer coaches.
FILE.kelvaro      a saved board: opens it and plays it
FILE.kelvaroplan  a session plan: opens it in the plan window
                  (a file renamed without its extension is
                  known by its first line)
Any other argument is ignored: the main menu opens alone.
One Kelvaro runs for each user and display: started again,
it hands its file to the running one, which opens it (once
an open board or dialog has closed), and ends; without a
file it brings the running main menu to the front.
--help            show this text
--version         show the version
See kelvaro(1).
</source>
        <translation>Uso: kelvaro [ARQUIVO.kelvaro | ARQUIVO.kelvaroplan]
Um programa de prancheta tática e exercícios de treino para treinadores de futebol.
ARQUIVO.kelvaro      uma prancheta salva: abre e reproduz
ARQUIVO.kelvaroplan  um plano de treino: abre na janela de planos
                     (um arquivo renomeado sem a extensão é
                     reconhecido pela primeira linha)
Qualquer outro argumento é ignorado: o menu principal abre sozinho.
Roda um Kelvaro por usuário e tela: iniciado de novo, ele passa
o arquivo para o que já está rodando, que o abre (assim que a
prancheta ou o diálogo aberto for fechado), e termina; sem arquivo,
traz para a frente o menu principal que está rodando.
--help               mostra este texto
--version            mostra a versão
Veja kelvaro(1).
</translation>
    </message>
    <message>
        <source>kelvaro: the running Kelvaro does not answer
</source>
        <translation>kelvaro: o Kelvaro em execução não responde
</translation>
    </message>
</context>
<context>
    <name>kel::FileDialogs</name>
    <message>
        <source>Folder</source>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>Special file</source>
        <translation>Arquivo especial</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
</context>
<context>
    <name>kel::Handout</name>
    <message>
        <source>Training session</source>
        <translation>Sessão de treino</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Data: %1</translation>
    </message>
    <message>
        <source>Team: %1</source>
        <translation>Time: %1</translation>
    </message>
    <message>
        <source>Total: %1 min</source>
        <translation>Total: %1 min</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>the handout cannot be drawn on this device</source>
        <translation>a ficha não pode ser desenhada neste dispositivo</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>cancelado</translation>
    </message>
</context>
<context>
    <name>kel::KeyHelp</name>
    <message>
        <source>Click a player</source>
        <translation>Clique num jogador</translation>
    </message>
    <message>
        <source>Select it (on the tactics boards you can also drag it)</source>
        <translation>Seleciona o jogador (nas pranchetas táticas também dá para arrastá-lo)</translation>
    </message>
    <message>
        <source>Right-click the pitch</source>
        <translation>Clique direito no campo</translation>
    </message>
    <message>
        <source>The selected player runs there (in 3 : 1 and 5 : 2 the defenders start playing)</source>
        <translation>O jogador selecionado corre até lá (no 3 : 1 e no 5 : 2 os defensores começam a jogar)</translation>
    </message>
    <message>
        <source>Left-click the pitch</source>
        <translation>Clique esquerdo no campo</translation>
    </message>
    <message>
        <source>The player at the ball kicks it there</source>
        <translation>O jogador que está com a bola chuta para lá</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espaço</translation>
    </message>
    <message>
        <source>Lob the ball to the last point clicked</source>
        <translation>Bola pelo alto até o último ponto clicado</translation>
    </message>
    <message>
        <source>1 … 9 (main row)</source>
        <translation>1 … 9 (fileira principal)</translation>
    </message>
    <message>
        <source>Ball speed for the next kick: 1 slow … 9 fast</source>
        <translation>Velocidade da bola no próximo chute: 1 devagar … 9 rápido</translation>
    </message>
    <message>
        <source>Mouse wheel</source>
        <translation>Roda do mouse</translation>
    </message>
    <message>
        <source>Zoom in and out about the last point clicked (wherever the pointer is, an open name list too)</source>
        <translation>Aproximar e afastar em torno do último ponto clicado (esteja o ponteiro onde estiver, também sobre uma lista de nomes aberta)</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Teclas de seta</translation>
    </message>
    <message>
        <source>Move the pitch</source>
        <translation>Mover o campo</translation>
    </message>
    <message>
        <source>+ / −</source>
        <translation>+ / −</translation>
    </message>
    <message>
        <source>All players bigger / smaller</source>
        <translation>Todos os jogadores maiores / menores</translation>
    </message>
    <message>
        <source>, / .</source>
        <translation>, / .</translation>
    </message>
    <message>
        <source>Ball smaller / bigger</source>
        <translation>Bola menor / maior</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Start the drill again (everything back to its place)</source>
        <translation>Recomeçar o exercício (tudo volta ao lugar)</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>Pen on/off: with the pen on, hold the left button and draw (purple); the pen keeps its colour and kind, shown in a chip at the window&apos;s bottom left</source>
        <translation>Liga/desliga a caneta: com a caneta ligada, segure o botão esquerdo e desenhe (roxo); a caneta guarda a cor e o tipo de traço, mostrados numa etiqueta no canto inferior esquerdo da janela</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>With the pen on: next pen colour: purple, red, blue, yellow, white, black</source>
        <translation>Com a caneta ligada: próxima cor: roxo, vermelho, azul, amarelo, branco, preto</translation>
    </message>
    <message>
        <source>F6</source>
        <translation>F6</translation>
    </message>
    <message>
        <source>With the pen on: next stroke kind: freehand; arrow (a pass: press, drag, release; the head lands where you let go); dashed arrow (a run). An arrow starts wherever you press, on a player or the ball too: it never kicks or selects</source>
        <translation>Com a caneta ligada: próximo tipo de traço: à mão livre; seta (um passe: pressione, arraste, solte; a ponta fica onde você soltar); seta tracejada (uma corrida). A seta começa onde você pressionar, também sobre um jogador ou a bola: nunca chuta nem seleciona</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>Take back the last pen stroke (again and again, pen on or off)</source>
        <translation>Desfazer o último traço da caneta (quantas vezes quiser, com a caneta ligada ou não)</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Clear the drawing; the pen is purple freehand again</source>
        <translation>Limpar o desenho; a caneta volta a roxo à mão livre</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Save the board as a picture</source>
        <translation>Salvar a prancheta como imagem</translation>
    </message>
    <message>
        <source>E / R / D / X</source>
        <translation>E / R / D / X</translation>
    </message>
    <message>
        <source>Move your whole team left / right / up / down</source>
        <translation>Mover o seu time inteiro para a esquerda / direita / cima / baixo</translation>
    </message>
    <message>
        <source>Q / W / A / Z</source>
        <translation>Q / W / A / Z</translation>
    </message>
    <message>
        <source>Move the opposing team left / right / up / down</source>
        <translation>Mover o time adversário para a esquerda / direita / cima / baixo</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Show or hide your names</source>
        <translation>Mostrar ou ocultar os nomes do seu time</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Show or hide the opponents&apos; names</source>
        <translation>Mostrar ou ocultar os nomes do adversário</translation>
    </message>
    <message>
        <source>M / N</source>
        <translation>M / N</translation>
    </message>
    <message>
        <source>Names smaller / larger</source>
        <translation>Nomes menores / maiores</translation>
    </message>
    <message>
        <source>Double-click a name</source>
        <translation>Clique duplo num nome</translation>
    </message>
    <message>
        <source>Choose another member for that player from the list (double-click the name in the list; a list too long for its box scrolls with its scroll bar)</source>
        <translation>Escolher outro jogador do elenco para essa posição na lista (clique duplo no nome da lista; uma lista grande demais para o quadro rola com a barra de rolagem)</translation>
    </message>
    <message>
        <source>Drag the window&apos;s edge</source>
        <translation>Arrastar a borda da janela</translation>
    </message>
    <message>
        <source>Make the board bigger or smaller (it keeps its shape)</source>
        <translation>Aumentar ou diminuir a prancheta (ela mantém as proporções)</translation>
    </message>
    <message>
        <source>Member</source>
        <translation>Elenco</translation>
    </message>
    <message>
        <source>Edit both team names and up to forty member names per team.</source>
        <translation>Editar os nomes dos dois times e até quarenta nomes de jogadores por time.</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Choose each team&apos;s formation (ten formations: 4-4-2 flat, diamond and box, 4-3-3, 3-5-2, three kinds of 4-5-1, 3-4-3, 4-4-2 with three holding midfielders).</source>
        <translation>Escolher o sistema de cada time (dez sistemas: 4-4-2 em linha, losango e quadrado, 4-3-3, 3-5-2, três variações de 4-5-1, 3-4-3, 4-4-2 com três volantes).</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>The illustrated manual (several can be open at once).</source>
        <translation>O manual ilustrado (dá para abrir vários ao mesmo tempo).</translation>
    </message>
    <message>
        <source>Coat Color</source>
        <translation>Cor do campo</translation>
    </message>
    <message>
        <source>The pitch colour (Green or White) of the next board.</source>
        <translation>A cor do campo (verde ou branco) da próxima prancheta.</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>Open a saved board (a .kelvaro file) or a session plan (a .kelvaroplan file); dropping one on the menu opens it too.</source>
        <translation>Abrir uma prancheta salva (um arquivo .kelvaro) ou um plano de treino (um arquivo .kelvaroplan); soltar um deles sobre o menu também abre.</translation>
    </message>
    <message>
        <source>Session plans: several boards in one plan with minutes and coaching points, a printable handout (PDF) and presenting on a projector (PageDown / PageUp step, Esc ends).</source>
        <translation>Planos de treino: várias pranchetas num plano com minutos e pontos-chave, uma ficha para imprimir (PDF) e apresentação num projetor (Page Down / Page Up avançam e voltam, Esc encerra).</translation>
    </message>
    <message>
        <source>Ctrl+O / Ctrl+Q</source>
        <translation>Ctrl+O / Ctrl+Q</translation>
    </message>
    <message>
        <source>Open, as F3 does / quit Kelvaro; the menu bar above holds every command of this window.</source>
        <translation>Abrir, como o F3 / sair do Kelvaro; a barra de menus acima tem todos os comandos desta janela.</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>This list (any key or click closes it).</source>
        <translation>Esta lista (qualquer tecla ou clique fecha).</translation>
    </message>
    <message>
        <source>The drill library: every drill, board and plan you made and the starter drills, with pictures, search and filters.</source>
        <translation>A biblioteca de exercícios: todos os exercícios, pranchetas e planos que você criou e os exercícios incluídos, com imagens, busca e filtros.</translation>
    </message>
</context>
<context>
    <name>kel::LibrarySave</name>
    <message>
        <source>Cannot make the library folder &quot;%1&quot;.</source>
        <translation>Não é possível criar a pasta da biblioteca &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>kel::LibrarySaveDialog</name>
    <message>
        <source>Save to library</source>
        <translation>Salvar na biblioteca</translation>
    </message>
    <message>
        <source>Not said</source>
        <translation>Não informado</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Título:</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Categoria:</translation>
    </message>
    <message>
        <source>Age group:</source>
        <translation>Faixa etária:</translation>
    </message>
    <message>
        <source>Minutes:</source>
        <translation>Minutos:</translation>
    </message>
</context>
<context>
    <name>kel::MainMenuBar</name>
    <message>
        <source>No recent boards or plans</source>
        <translation>Nenhuma prancheta ou plano recente</translation>
    </message>
    <message>
        <source>The boards you close and the plans you open show here</source>
        <translation>As pranchetas que você fecha e os planos que abre aparecem aqui</translation>
    </message>
    <message>
        <source>&amp;Clear list</source>
        <translation>&amp;Limpar lista</translation>
    </message>
    <message>
        <source>Empty this list; the boards and plans stay where they are</source>
        <translation>Esvaziar esta lista; as pranchetas e os planos continuam onde estão</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Abrir…</translation>
    </message>
    <message>
        <source>Open a saved board or a session plan</source>
        <translation>Abrir uma prancheta salva ou um plano de treino</translation>
    </message>
    <message>
        <source>Open &amp;recent</source>
        <translation>Abrir &amp;recente</translation>
    </message>
    <message>
        <source>The boards and plans opened last, newest first</source>
        <translation>As últimas pranchetas e planos abertos, os mais novos primeiro</translation>
    </message>
    <message>
        <source>&amp;Session plans…</source>
        <translation>&amp;Planos de treino…</translation>
    </message>
    <message>
        <source>Plan a session: boards with minutes and coaching points, a handout, presenting</source>
        <translation>Planejar um treino: pranchetas com minutos e pontos-chave, uma ficha, apresentação</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>End Kelvaro</source>
        <translation>Fechar o Kelvaro</translation>
    </message>
    <message>
        <source>&amp;Boards</source>
        <translation>&amp;Pranchetas</translation>
    </message>
    <message>
        <source>New &amp;drill…</source>
        <translation>&amp;Novo exercício…</translation>
    </message>
    <message>
        <source>Design a drill of your own: players, keepers, defenders, equipment and marks where you put them; then play it</source>
        <translation>Montar um exercício seu: jogadores, goleiros, defensores, material e marcas onde você colocar; depois reproduzir</translation>
    </message>
    <message>
        <source>&amp;Team</source>
        <translation>&amp;Time</translation>
    </message>
    <message>
        <source>&amp;Member…</source>
        <translation>&amp;Elenco…</translation>
    </message>
    <message>
        <source>Edit the team names and member names</source>
        <translation>Editar os nomes dos times e dos jogadores</translation>
    </message>
    <message>
        <source>&amp;System…</source>
        <translation>&amp;Sistema…</translation>
    </message>
    <message>
        <source>Choose each team&apos;s formation</source>
        <translation>Escolher o sistema de cada time</translation>
    </message>
    <message>
        <source>&amp;Pitch colour</source>
        <translation>&amp;Cor do campo</translation>
    </message>
    <message>
        <source>The pitch colour of the next board</source>
        <translation>A cor do campo da próxima prancheta</translation>
    </message>
    <message>
        <source>&amp;Green</source>
        <translation>&amp;Verde</translation>
    </message>
    <message>
        <source>&amp;White</source>
        <translation>&amp;Branco</translation>
    </message>
    <message>
        <source>A green pitch</source>
        <translation>Um campo verde</translation>
    </message>
    <message>
        <source>A white pitch</source>
        <translation>Um campo branco</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Keys and mouse</source>
        <translation>&amp;Teclado e mouse</translation>
    </message>
    <message>
        <source>What the buttons and keys of this window do</source>
        <translation>O que fazem os botões e as teclas desta janela</translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <translation>&amp;Manual</translation>
    </message>
    <message>
        <source>The illustrated manual</source>
        <translation>O manual ilustrado</translation>
    </message>
    <message>
        <source>&amp;About Kelvaro</source>
        <translation>&amp;Sobre o Kelvaro</translation>
    </message>
    <message>
        <source>The version, and where Kelvaro keeps your settings and recent boards</source>
        <translation>A versão e onde o Kelvaro guarda as suas configurações e pranchetas recentes</translation>
    </message>
    <message>
        <source>&amp;Library…</source>
        <translation>&amp;Biblioteca…</translation>
    </message>
    <message>
        <source>Every drill, board and plan you made and the starter drills, with pictures, search and filters</source>
        <translation>Todos os exercícios, pranchetas e planos que você criou e os exercícios incluídos, com imagens, busca e filtros</translation>
    </message>
</context>
<context>
    <name>kel::MainStart</name>
    <message>
        <source>Not Found &quot;Kelvaro.ini&quot;</source>
        <translation>&quot;Kelvaro.ini&quot; não encontrado</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>Não foi possível ler &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>kel::PenStrokes</name>
    <message>
        <source>arrow</source>
        <translation>seta</translation>
    </message>
    <message>
        <source>dashed arrow</source>
        <translation>seta tracejada</translation>
    </message>
    <message>
        <source>freehand</source>
        <translation>à mão livre</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>roxo</translation>
    </message>
    <message>
        <source>red</source>
        <translation>vermelho</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>azul</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>amarelo</translation>
    </message>
    <message>
        <source>white</source>
        <translation>branco</translation>
    </message>
    <message>
        <source>black</source>
        <translation>preto</translation>
    </message>
</context>
<context>
    <name>kel::PictureAt</name>
    <message>
        <source>cancelled</source>
        <translation>cancelado</translation>
    </message>
</context>
<context>
    <name>kel::PictureWriter</name>
    <message>
        <source>the picture is empty</source>
        <translation>a imagem está vazia</translation>
    </message>
    <message>
        <source>the picture is too large for a BMP file</source>
        <translation>a imagem é grande demais para um arquivo BMP</translation>
    </message>
</context>
<context>
    <name>kel::Plan</name>
    <message>
        <source>%1 is longer than %2 characters</source>
        <translation>%1 tem mais de %2 caracteres</translation>
    </message>
    <message>
        <source>this is not a Kelvaro session plan (it must begin with &quot;%1%2&quot;)</source>
        <translation>este não é um plano de treino do Kelvaro (ele deve começar com &quot;%1%2&quot;)</translation>
    </message>
    <message>
        <source>nothing may follow &quot;%1&quot;</source>
        <translation>nada pode vir depois de &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the file is cut short (its last line &quot;%1&quot; is missing)</source>
        <translation>o arquivo está incompleto (falta a última linha, &quot;%1&quot;)</translation>
    </message>
    <message>
        <source>entry %1 has no board (its lines begin with &quot;%2&quot;)</source>
        <translation>a atividade %1 não tem prancheta (as linhas dela começam com &quot;%2&quot;)</translation>
    </message>
    <message>
        <source>the board of entry %1: %2</source>
        <translation>a prancheta da atividade %1: %2</translation>
    </message>
    <message>
        <source>the moment %1 ms is after the end of the board&apos;s story (%2 ms)</source>
        <translation>o momento %1 ms fica depois do fim da gravação da prancheta (%2 ms)</translation>
    </message>
    <message>
        <source>the stretch to present goes past the end of the board&apos;s story (%1 ms)</source>
        <translation>o trecho a apresentar passa do fim da gravação da prancheta (%1 ms)</translation>
    </message>
    <message>
        <source>the stretch to present ends before it starts</source>
        <translation>o trecho a apresentar termina antes de começar</translation>
    </message>
    <message>
        <source>the boards of the plan play longer than a day in all (%1 ms up to entry %2)</source>
        <translation>as pranchetas do plano duram mais de um dia no total (%1 ms até a atividade %2)</translation>
    </message>
    <message>
        <source>a board&apos;s line before the first entry</source>
        <translation>uma linha de prancheta antes da primeira atividade</translation>
    </message>
    <message>
        <source>entry %1 has a second board</source>
        <translation>a atividade %1 tem uma segunda prancheta</translation>
    </message>
    <message>
        <source>a board&apos;s line begins with &quot;%1&quot;</source>
        <translation>uma linha de prancheta começa com &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 belongs before the first entry</source>
        <translation>%1 vem antes da primeira atividade</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 aparece duas vezes</translation>
    </message>
    <message>
        <source>a plan holds at most %1 entries</source>
        <translation>um plano tem no máximo %1 atividades</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a line of a plan&apos;s head</source>
        <translation>&quot;%1&quot; não é uma linha do cabeçalho de um plano</translation>
    </message>
    <message>
        <source>%1 is given twice in entry %2</source>
        <translation>%1 aparece duas vezes na atividade %2</translation>
    </message>
    <message>
        <source>%1 belongs before the entry&apos;s board</source>
        <translation>%1 vem antes da prancheta da atividade</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a line of a plan</source>
        <translation>&quot;%1&quot; não é uma linha de um plano</translation>
    </message>
</context>
<context>
    <name>kel::PlanFile</name>
    <message>
        <source>Session plans (*.%1);;All files (*)</source>
        <translation>Planos de treino (*.%1);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>a session plan</source>
        <translation>um plano de treino</translation>
    </message>
</context>
<context>
    <name>kel::PlanReading</name>
    <message>
        <source>Reading the plan…</source>
        <translation>Lendo o plano…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>kel::PlanWindow</name>
    <message>
        <source>e.g. Tuesday: pressing in the middle third</source>
        <translation>ex.: terça-feira: pressão no terço médio</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Observações</translation>
    </message>
    <message>
        <source>New board</source>
        <translation>Nova prancheta</translation>
    </message>
    <message>
        <source>Add saved board…</source>
        <translation>Adicionar prancheta salva…</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Descer</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Coaching points, one a line</source>
        <translation>Pontos-chave, um por linha</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Atividade</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutos</translation>
    </message>
    <message>
        <source>Coaching points</source>
        <translation>Pontos-chave</translation>
    </message>
    <message>
        <source>Picture at</source>
        <translation>Imagem em</translation>
    </message>
    <message>
        <source>Present from</source>
        <translation>Apresentar de</translation>
    </message>
    <message>
        <source>Present to</source>
        <translation>Apresentar até</translation>
    </message>
    <message>
        <source>Open…</source>
        <translation>Abrir…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Salvar como…</translation>
    </message>
    <message>
        <source>Handout PDF…</source>
        <translation>Ficha em PDF…</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Imprimir…</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Apresentar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>No printer is set up; save the handout as a PDF instead</source>
        <translation>Nenhuma impressora configurada; salve a ficha como PDF</translation>
    </message>
    <message>
        <source>%1 (%2 × %3)</source>
        <translation>%1 (%2 × %3)</translation>
    </message>
    <message>
        <source>The screen to present on</source>
        <translation>A tela onde apresentar</translation>
    </message>
    <message>
        <source>%1 to %2: the first input to the end</source>
        <translation>%1 a %2: da primeira ação até o fim</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a session plan Kelvaro can open:
%2</source>
        <translation>&quot;%1&quot; não é um plano de treino que o Kelvaro consiga abrir:
%2</translation>
    </message>
    <message>
        <source>Session plan</source>
        <translation>Plano de treino</translation>
    </message>
    <message>
        <source>New plan</source>
        <translation>Novo plano</translation>
    </message>
    <message>
        <source>Session plan: %1%2</source>
        <translation>Plano de treino: %1%2</translation>
    </message>
    <message>
        <source>1 entry</source>
        <translation>1 atividade</translation>
    </message>
    <message>
        <source>%1 entries</source>
        <translation>%1 atividades</translation>
    </message>
    <message>
        <source>, total %1 min</source>
        <translation>, total de %1 min</translation>
    </message>
    <message>
        <source>the end (%1)</source>
        <translation>o fim (%1)</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>%1. %2
%3 min</source>
        <translation>%1. %2
%3 min</translation>
    </message>
    <message>
        <source>Drawing…</source>
        <translation>Desenhando…</translation>
    </message>
    <message>
        <source>This is not a board Kelvaro can open:
%1</source>
        <translation>Esta não é uma prancheta que o Kelvaro consiga abrir:
%1</translation>
    </message>
    <message>
        <source>A plan holds at most %1 entries.</source>
        <translation>Um plano tem no máximo %1 atividades.</translation>
    </message>
    <message>
        <source>The boards of a plan play at most a day in all; with this one they would play %1 hours.</source>
        <translation>As pranchetas de um plano duram no máximo um dia no total; com esta, durariam %1 horas.</translation>
    </message>
    <message>
        <source>session</source>
        <translation>treino</translation>
    </message>
    <message>
        <source>handout</source>
        <translation>ficha</translation>
    </message>
    <message>
        <source>PDF files (*.pdf);;All files (*)</source>
        <translation>Arquivos PDF (*.pdf);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Handout</source>
        <translation>Ficha</translation>
    </message>
    <message>
        <source>it is the plan itself</source>
        <translation>é o próprio plano</translation>
    </message>
    <message>
        <source>Writing the handout…</source>
        <translation>Gerando a ficha…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Add a board to the plan first.</source>
        <translation>Adicione primeiro uma prancheta ao plano.</translation>
    </message>
    <message>
        <source>The plan has changes that are not saved. Save them?</source>
        <translation>O plano tem alterações que não foram salvas. Salvar agora?</translation>
    </message>
    <message>
        <source>Some boards of this plan keep ghosts: what really happened beside the play carried on from it.</source>
        <translation>Algumas pranchetas deste plano guardam fantasmas: o que aconteceu de verdade, ao lado da jogada que continuou a partir dali.</translation>
    </message>
    <message>
        <source>With ghosts</source>
        <translation>Com fantasmas</translation>
    </message>
    <message>
        <source>Add from the library…</source>
        <translation>Adicionar da biblioteca…</translation>
    </message>
</context>
<context>
    <name>kel::PresentWindow</name>
    <message>
        <source>Presenting</source>
        <translation>Apresentação</translation>
    </message>
    <message>
        <source>The plan has no entries   Esc: end</source>
        <translation>O plano não tem atividades   Esc: encerrar</translation>
    </message>
    <message>
        <source>%1 / %2   %3   %4   PageDown: next   PageUp: back   Esc: end</source>
        <translation>%1 / %2   %3   %4   Page Down: próxima   Page Up: voltar   Esc: encerrar</translation>
    </message>
    <message>
        <source>board</source>
        <translation>prancheta</translation>
    </message>
    <message>
        <source>title card</source>
        <translation>capa</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>(untitled)</source>
        <translation>(sem título)</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
</context>
<context>
    <name>kel::ProfileFile</name>
    <message>
        <source>it is larger than %1 MB, too large to be a settings file</source>
        <translation>tem mais de %1 MB, grande demais para ser um arquivo de configurações</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>Não foi possível ler &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>kel::RecentList</name>
    <message>
        <source>%1 (session plan), %2</source>
        <translation>%1 (plano de treino), %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>kel::SafeSave</name>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>Não foi possível salvar &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>o disco está cheio</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>a cota de disco se esgotou</translation>
    </message>
    <message>
        <source>the file would be larger than this system allows</source>
        <translation>o arquivo ficaria maior do que este sistema permite</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>o disco é somente leitura</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permissão negada</translation>
    </message>
    <message>
        <source>the symbolic links loop (too many levels of symbolic links)</source>
        <translation>os links simbólicos formam um ciclo (níveis demais de links simbólicos)</translation>
    </message>
    <message>
        <source>there is no such file or folder</source>
        <translation>o arquivo ou pasta não existe</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>uma parte do caminho não é uma pasta</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>o nome é longo demais</translation>
    </message>
    <message>
        <source>the disk reported an input/output error</source>
        <translation>o disco informou um erro de entrada/saída</translation>
    </message>
    <message>
        <source>it is a folder, not a regular file</source>
        <translation>é uma pasta, não um arquivo comum</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file</source>
        <translation>&quot;%1&quot; não é um arquivo comum</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is read-only</source>
        <translation>&quot;%1&quot; é somente leitura</translation>
    </message>
    <message>
        <source>no file can be made in its folder</source>
        <translation>não é possível criar nenhum arquivo na pasta dele</translation>
    </message>
    <message>
        <source>no file name</source>
        <translation>sem nome de arquivo</translation>
    </message>
    <message>
        <source>the folder forbids new files and no scratch file can be made in %1: %2</source>
        <translation>a pasta não aceita arquivos novos e não é possível criar um arquivo temporário em %1: %2</translation>
    </message>
    <message>
        <source>the file is not open</source>
        <translation>o arquivo não está aberto</translation>
    </message>
    <message>
        <source>no copy of the old file can be kept in %1: %2</source>
        <translation>não é possível guardar uma cópia do arquivo antigo em %1: %2</translation>
    </message>
    <message>
        <source>; the file was left as it was</source>
        <translation>; o arquivo ficou como estava</translation>
    </message>
    <message>
        <source>; the old file could not be put back either</source>
        <translation>; também não foi possível restaurar o arquivo antigo</translation>
    </message>
</context>
<context>
    <name>kel::StoryPlayer</name>
    <message>
        <source>no pictures to play the board with</source>
        <translation>não há imagens para reproduzir a prancheta</translation>
    </message>
</context>
<context>
    <name>kel::TFrm_Anim</name>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>Não foi possível ler &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>kel::TFrm_Main</name>
    <message>
        <source>The question is in existence</source>
        <translation>Ocorreu um problema</translation>
    </message>
    <message>
        <source>forced termination</source>
        <translation>encerramento forçado</translation>
    </message>
    <message>
        <source>Member</source>
        <translation>Elenco</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>MainMenu</source>
        <translation>Menu principal</translation>
    </message>
    <message>
        <source>Ver 1.2</source>
        <translation>V. 1.2</translation>
    </message>
    <message>
        <source>Coat Color</source>
        <translation>Cor do campo</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Branco</translation>
    </message>
    <message>
        <source>Saved boards and session plans (*.%1 *.%2);;Saved boards (*.%1);;Session plans (*.%2);;All files (*)</source>
        <translation>Pranchetas salvas e planos de treino (*.%1 *.%2);;Pranchetas salvas (*.%1);;Planos de treino (*.%2);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation>Menu principal</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a board Kelvaro can open:
%2</source>
        <translation>&quot;%1&quot; não é uma prancheta que o Kelvaro consiga abrir:
%2</translation>
    </message>
</context>
<context>
    <name>kel::TFrm_Manual</name>
    <message>
        <source>Run  </source>
        <translation>Corrida  </translation>
    </message>
    <message>
        <source>Kick  </source>
        <translation>Chute  </translation>
    </message>
    <message>
        <source>Loop  </source>
        <translation>Balão  </translation>
    </message>
    <message>
        <source>Size  </source>
        <translation>Tamanho  </translation>
    </message>
    <message>
        <source>All Sides  </source>
        <translation>Mover o campo  </translation>
    </message>
    <message>
        <source>Zoom  </source>
        <translation>Zoom  </translation>
    </message>
    <message>
        <source>Speed  </source>
        <translation>Velocidade  </translation>
    </message>
    <message>
        <source>Reset  </source>
        <translation>Recomeçar  </translation>
    </message>
    <message>
        <source>Picture Save  </source>
        <translation>Salvar imagem  </translation>
    </message>
    <message>
        <source>Pen  </source>
        <translation>Caneta  </translation>
    </message>
    <message>
        <source>Pen Clear  </source>
        <translation>Limpar desenho  </translation>
    </message>
    <message>
        <source>Move  </source>
        <translation>Arrastar  </translation>
    </message>
    <message>
        <source>Name Change  </source>
        <translation>Trocar nome  </translation>
    </message>
    <message>
        <source>Players Move  </source>
        <translation>Mover o time  </translation>
    </message>
    <message>
        <source>Name Visible  </source>
        <translation>Mostrar nomes  </translation>
    </message>
    <message>
        <source>Input Member  </source>
        <translation>Elenco  </translation>
    </message>
    <message>
        <source>Select System  </source>
        <translation>Sistema  </translation>
    </message>
    <message>
        <source>The following  is manual of &quot;DrribleShoot&quot;,&quot;3:1&quot;,&quot;5:2&quot;,&quot;3:3&quot;,&quot;Kelvaro1&quot;,&quot;Kelvaro2&quot;.</source>
        <translation>A seguir, o manual de &quot;DrribleShoot&quot;,&quot;3:1&quot;,&quot;5:2&quot;,&quot;3:3&quot;,&quot;Kelvaro1&quot;,&quot;Kelvaro2&quot;.</translation>
    </message>
    <message>
        <source>&quot;Enter&quot;Key</source>
        <translation>Tecla &quot;Enter&quot;</translation>
    </message>
    <message>
        <source>&quot;S&quot;Key</source>
        <translation>Tecla &quot;S&quot;</translation>
    </message>
    <message>
        <source>&quot;P&quot;Key </source>
        <translation>Tecla &quot;P&quot; </translation>
    </message>
    <message>
        <source>&quot;C&quot;Key</source>
        <translation>Tecla &quot;C&quot;</translation>
    </message>
    <message>
        <source>The following  is manual of &quot;Kelvaro1&quot; , &quot;Kelvaro2&quot;.</source>
        <translation>A seguir, o manual de &quot;Kelvaro1&quot; , &quot;Kelvaro2&quot;.</translation>
    </message>
    <message>
        <source>The following  is manual of &quot;Member&quot;.</source>
        <translation>A seguir, o manual de &quot;Elenco&quot;.</translation>
    </message>
    <message>
        <source>The following  is manual of &quot;System&quot;.</source>
        <translation>A seguir, o manual de &quot;Sistema&quot;.</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
</context>
<context>
    <name>kel::TFrm_Member</name>
    <message>
        <source>Member</source>
        <translation>Elenco</translation>
    </message>
    <message>
        <source>

The names stay in use until the program ends, but they were not saved.</source>
        <translation>

Os nomes continuam valendo até o programa ser fechado, mas não foram salvos.</translation>
    </message>
</context>
<context>
    <name>kel::TFrm_PictureSave</name>
    <message>
        <source>Picture</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>BMP</source>
        <translation>BMP</translation>
    </message>
    <message>
        <source>JPG</source>
        <translation>JPG</translation>
    </message>
</context>
<context>
    <name>kel::TFrm_System</name>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>MyTeam</source>
        <translation>Meu time</translation>
    </message>
    <message>
        <source>EneTeam</source>
        <translation>Adversário</translation>
    </message>
</context>
<context>
    <name>kel::TimelineBar</name>
    <message>
        <source>Live: F9 plays the board&apos;s story again</source>
        <translation>Ao vivo: F9 reproduz de novo a gravação da prancheta</translation>
    </message>
</context>
<context>
    <name>kel::TimelineButtons</name>
    <message>
        <source>Speed (%1)</source>
        <translation>Velocidade (%1)</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidade</translation>
    </message>
    <message>
        <source>drill</source>
        <translation>exercício</translation>
    </message>
    <message>
        <source>whole</source>
        <translation>tudo</translation>
    </message>
    <message>
        <source>in–out</source>
        <translation>trecho</translation>
    </message>
    <message>
        <source>off</source>
        <translation>desligada</translation>
    </message>
</context>
<context>
    <name>kel::designer::DesignerPanel</name>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z)</source>
        <translation>Desfazer (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>Redo (Ctrl+Shift+Z)</source>
        <translation>Refazer (Ctrl+Shift+Z)</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Espelhar</translation>
    </message>
    <message>
        <source>Mirror left and right: the selection, or all</source>
        <translation>Espelhar da esquerda para a direita: a seleção, ou tudo</translation>
    </message>
    <message>
        <source>Snap</source>
        <translation>Grade</translation>
    </message>
    <message>
        <source>Snap to a grid</source>
        <translation>Alinhar à grade</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Rodar</translation>
    </message>
    <message>
        <source>Play the drill from this layout (F3)</source>
        <translation>Rodar o exercício a partir desta montagem (F3)</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Back to the layout to edit it (F3)</source>
        <translation>Voltar à montagem para editá-la (F3)</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Editar…</translation>
    </message>
    <message>
        <source>Duplicate	Ctrl+D</source>
        <translation>Duplicar	Ctrl+D</translation>
    </message>
    <message>
        <source>Delete	Del</source>
        <translation>Excluir	Del</translation>
    </message>
    <message>
        <source>Title of the drill</source>
        <translation>Título do exercício</translation>
    </message>
    <message>
        <source>The drill&apos;s title: the window&apos;s caption and its name in a session plan</source>
        <translation>O título do exercício: o da janela e o nome dele num plano de treino</translation>
    </message>
</context>
<context>
    <name>kel::designer::DrillEditor</name>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>Move the ball</source>
        <translation>Mover a bola</translation>
    </message>
    <message>
        <source>Not added</source>
        <translation>Não adicionado</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>Adicionar %1</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Nudge</source>
        <translation>Deslocar um pouco</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Espelhar</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Reshape</source>
        <translation>Mudar o formato</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Not duplicated</source>
        <translation>Não duplicado</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Not changed</source>
        <translation>Não alterado</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
</context>
<context>
    <name>kel::designer::ItemDialog</name>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Member</source>
        <translation>Jogador</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Função</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Dashed</source>
        <translation>Tracejado</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Cor</translation>
    </message>
</context>
<context>
    <name>kel::designer::LibraryFields</name>
    <message>
        <source>In the library</source>
        <translation>Na biblioteca</translation>
    </message>
    <message>
        <source>Not said</source>
        <translation>Não informado</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Coaching points, one a line</source>
        <translation>Pontos-chave, um por linha</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Categoria:</translation>
    </message>
    <message>
        <source>Age group:</source>
        <translation>Faixa etária:</translation>
    </message>
    <message>
        <source>Minutes:</source>
        <translation>Minutos:</translation>
    </message>
</context>
<context>
    <name>kel::designer::Palette</name>
    <message>
        <source>Own player</source>
        <translation>Jogador do time</translation>
    </message>
    <message>
        <source>Opponent</source>
        <translation>Adversário</translation>
    </message>
    <message>
        <source>Neutral</source>
        <translation>Coringa</translation>
    </message>
    <message>
        <source>Defender: wins</source>
        <translation>Defensor: rouba</translation>
    </message>
    <message>
        <source>Defender: blocks</source>
        <translation>Def.: bloqueia</translation>
    </message>
    <message>
        <source>Keeper</source>
        <translation>Goleiro</translation>
    </message>
    <message>
        <source>Rival keeper</source>
        <translation>Goleiro rival</translation>
    </message>
    <message>
        <source>Ball</source>
        <translation>Bola</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>Cone</translation>
    </message>
    <message>
        <source>Pole</source>
        <translation>Estaca</translation>
    </message>
    <message>
        <source>Mini-goal</source>
        <translation>Golzinho</translation>
    </message>
    <message>
        <source>Flag</source>
        <translation>Bandeirinha</translation>
    </message>
    <message>
        <source>Mannequin</source>
        <translation>Boneco</translation>
    </message>
    <message>
        <source>Ladder</source>
        <translation>Escada</translation>
    </message>
    <message>
        <source>Hurdle</source>
        <translation>Barreira</translation>
    </message>
    <message>
        <source>Ring</source>
        <translation>Arco</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>Zona</translation>
    </message>
    <message>
        <source>Round zone</source>
        <translation>Zona circular</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linha</translation>
    </message>
    <message>
        <source>Dashed line</source>
        <translation>Linha tracejada</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Zone A</source>
        <translation>Zona A</translation>
    </message>
</context>
<context>
    <name>kel::library::Library</name>
    <message>
        <source>&quot;%1&quot; is not a board Kelvaro can open:
%2</source>
        <translation>&quot;%1&quot; não é uma prancheta que o Kelvaro consiga abrir:
%2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file that can be copied</source>
        <translation>&quot;%1&quot; não é um arquivo que possa ser copiado</translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <translation>não é possível criar a pasta</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: %2</source>
        <translation>não é possível ler &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be a file&apos;s name</source>
        <translation>&quot;%1&quot; não pode ser nome de arquivo</translation>
    </message>
    <message>
        <source>There is a file named &quot;%1&quot; already.</source>
        <translation>Já existe um arquivo chamado &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be renamed.</source>
        <translation>Não é possível renomear &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>the file cannot be found (a broken or looping link?)</source>
        <translation>o arquivo não foi encontrado (um link quebrado ou circular?)</translation>
    </message>
    <message>
        <source>this is not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>the file cannot be read: %1</source>
        <translation>não é possível ler o arquivo: %1</translation>
    </message>
    <message>
        <source>its opening is longer than Kelvaro reads of it</source>
        <translation>o cabeçalho é maior do que o Kelvaro lê</translation>
    </message>
    <message>
        <source>this is not a session plan of Kelvaro</source>
        <translation>não é um plano de treino do Kelvaro</translation>
    </message>
    <message>
        <source>%1 v %2</source>
        <translation>%1x%2</translation>
    </message>
    <message>
        <source>Drill</source>
        <translation>Exercício</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Prancheta</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Plano</translation>
    </message>
    <message>
        <source>Adults</source>
        <translation>Adulto</translation>
    </message>
    <message>
        <source>U%1</source>
        <translation>U%1</translation>
    </message>
    <message>
        <source>Any number of players</source>
        <translation>Qualquer número de jogadores</translation>
    </message>
    <message>
        <source>Up to 4 players</source>
        <translation>Até 4 jogadores</translation>
    </message>
    <message>
        <source>5 to 8 players</source>
        <translation>De 5 a 8 jogadores</translation>
    </message>
    <message>
        <source>9 to 14 players</source>
        <translation>De 9 a 14 jogadores</translation>
    </message>
    <message>
        <source>15 players or more</source>
        <translation>15 jogadores ou mais</translation>
    </message>
</context>
<context>
    <name>kel::library::LibraryCard</name>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>Cannot be read</source>
        <translation>Não foi possível ler</translation>
    </message>
    <message>
        <source>Drawing…</source>
        <translation>Desenhando…</translation>
    </message>
    <message>
        <source>Starter</source>
        <translation>Incluído</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Plano</translation>
    </message>
</context>
<context>
    <name>kel::library::LibraryInfoDialog</name>
    <message>
        <source>Category, tags and notes of &quot;%1&quot;</source>
        <translation>Categoria, tags e observações de &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&amp;Category:</source>
        <translation>&amp;Categoria:</translation>
    </message>
    <message>
        <source>No age group</source>
        <translation>Sem faixa etária</translation>
    </message>
    <message>
        <source>&amp;Age group:</source>
        <translation>&amp;Faixa etária:</translation>
    </message>
    <message>
        <source>Not said</source>
        <translation>Não informado</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>&amp;Minutes:</source>
        <translation>&amp;Minutos:</translation>
    </message>
    <message>
        <source>Words to find it by, separated by commas</source>
        <translation>Palavras para encontrá-lo, separadas por vírgulas</translation>
    </message>
    <message>
        <source>&amp;Tags:</source>
        <translation>&amp;Tags:</translation>
    </message>
    <message>
        <source>One coaching point a line</source>
        <translation>Um ponto-chave por linha</translation>
    </message>
    <message>
        <source>Coaching &amp;points:</source>
        <translation>&amp;Pontos-chave:</translation>
    </message>
    <message>
        <source>&amp;Notes:</source>
        <translation>&amp;Observações:</translation>
    </message>
</context>
<context>
    <name>kel::library::LibraryWindow</name>
    <message>
        <source>&quot;%1&quot; cannot be opened:
%2</source>
        <translation>Não é possível abrir &quot;%1&quot;:
%2</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Rodar</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Renomear…</translation>
    </message>
    <message>
        <source>Edit category, tags and notes…</source>
        <translation>Editar categoria, tags e observações…</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Show the file</source>
        <translation>Mostrar o arquivo</translation>
    </message>
    <message>
        <source>Delete (a starter drill stays)</source>
        <translation>Excluir (um exercício incluído é mantido)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>New name of &quot;%1&quot;:</source>
        <translation>Novo nome de &quot;%1&quot;:</translation>
    </message>
    <message>
        <source>%1 (copy)</source>
        <translation>%1 (cópia)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be moved to the trash. Delete it for good?</source>
        <translation>Não é possível mover &quot;%1&quot; para a lixeira. Excluir definitivamente?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be deleted.</source>
        <translation>Não é possível excluir &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Add a folder to the library</source>
        <translation>Adicionar uma pasta à biblioteca</translation>
    </message>
    <message>
        <source>Add from the library</source>
        <translation>Adicionar da biblioteca</translation>
    </message>
    <message>
        <source>Drill library</source>
        <translation>Biblioteca de exercícios</translation>
    </message>
    <message>
        <source>Search: title, category, tag, coaching point</source>
        <translation>Buscar: título, categoria, tag, ponto-chave</translation>
    </message>
    <message>
        <source>Every word you type is looked for in the titles, categories, tags, coaching points and notes (Ctrl+F)</source>
        <translation>Cada palavra digitada é procurada nos títulos, categorias, tags, pontos-chave e observações (Ctrl+F)</translation>
    </message>
    <message>
        <source>All categories</source>
        <translation>Todas as categorias</translation>
    </message>
    <message>
        <source>All ages</source>
        <translation>Todas as idades</translation>
    </message>
    <message>
        <source>No age group</source>
        <translation>Sem faixa etária</translation>
    </message>
    <message>
        <source>Drills, boards and plans</source>
        <translation>Exercícios, pranchetas e planos</translation>
    </message>
    <message>
        <source>Newest first</source>
        <translation>Mais recentes primeiro</translation>
    </message>
    <message>
        <source>By title</source>
        <translation>Por título</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Pastas</translation>
    </message>
    <message>
        <source>Add a folder of your boards and drills to the library, or take one out</source>
        <translation>Adicionar à biblioteca uma pasta com suas pranchetas e exercícios, ou remover uma</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Add folder…</source>
        <translation>Adicionar pasta…</translation>
    </message>
    <message>
        <source>Take out %1</source>
        <translation>Remover %1</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 itens</translation>
    </message>
    <message>
        <source>%1 of %2 items</source>
        <translation>%1 de %2 itens</translation>
    </message>
    <message>
        <source>Nothing matches: %1</source>
        <translation>Nenhum resultado: %1</translation>
    </message>
    <message>
        <source> (looking for more…)</source>
        <translation> (procurando mais…)</translation>
    </message>
</context>
<context>
    <name>kel::plan::PlanDocument</name>
    <message>
        <source>Edit title</source>
        <translation>Editar o título</translation>
    </message>
    <message>
        <source>Edit date</source>
        <translation>Editar a data</translation>
    </message>
    <message>
        <source>Edit team</source>
        <translation>Editar o time</translation>
    </message>
    <message>
        <source>Edit notes</source>
        <translation>Editar as observações</translation>
    </message>
    <message>
        <source>Move entry</source>
        <translation>Mover a atividade</translation>
    </message>
    <message>
        <source>Edit entry title</source>
        <translation>Editar o título da atividade</translation>
    </message>
    <message>
        <source>Edit minutes</source>
        <translation>Editar os minutos</translation>
    </message>
    <message>
        <source>Edit coaching points</source>
        <translation>Editar os pontos-chave</translation>
    </message>
    <message>
        <source>Move the picture&apos;s moment</source>
        <translation>Mover o momento da imagem</translation>
    </message>
    <message>
        <source>Change the stretch to present</source>
        <translation>Mudar o trecho a apresentar</translation>
    </message>
    <message>
        <source>Add entry</source>
        <translation>Adicionar atividade</translation>
    </message>
    <message>
        <source>Remove entry</source>
        <translation>Remover atividade</translation>
    </message>
</context>
<context>
    <name>kel::story::DrillLayout</name>
    <message>
        <source>a player stands outside the pitch</source>
        <translation>um jogador está fora do campo</translation>
    </message>
    <message>
        <source>a player&apos;s number is not from %1 to %2</source>
        <translation>o número de um jogador não vai de %1 a %2</translation>
    </message>
    <message>
        <source>a member name is longer than %1 characters</source>
        <translation>um nome de jogador tem mais de %1 caracteres</translation>
    </message>
    <message>
        <source>more than %1 own players</source>
        <translation>mais de %1 jogadores do time</translation>
    </message>
    <message>
        <source>more than %1 opponents</source>
        <translation>mais de %1 adversários</translation>
    </message>
    <message>
        <source>more than %1 neutral players</source>
        <translation>mais de %1 coringas</translation>
    </message>
    <message>
        <source>more than one keeper of a side</source>
        <translation>mais de um goleiro do mesmo time</translation>
    </message>
    <message>
        <source>more than %1 pieces of equipment and marks</source>
        <translation>mais de %1 peças de material e marcas</translation>
    </message>
    <message>
        <source>a mark&apos;s colour is none of the pen&apos;s</source>
        <translation>a cor de uma marca não é nenhuma das cores da caneta</translation>
    </message>
    <message>
        <source>a piece of equipment is outside the pitch</source>
        <translation>uma peça de material está fora do campo</translation>
    </message>
    <message>
        <source>a zone is outside the pitch</source>
        <translation>uma zona está fora do campo</translation>
    </message>
    <message>
        <source>a line is outside the pitch</source>
        <translation>uma linha está fora do campo</translation>
    </message>
    <message>
        <source>a text is outside the pitch</source>
        <translation>um texto está fora do campo</translation>
    </message>
    <message>
        <source>a text&apos;s size is not from %1 to %2</source>
        <translation>o tamanho de um texto não vai de %1 a %2</translation>
    </message>
    <message>
        <source>a text is longer than %1 characters</source>
        <translation>um texto tem mais de %1 caracteres</translation>
    </message>
    <message>
        <source>the title is longer than %1 characters</source>
        <translation>o título tem mais de %1 caracteres</translation>
    </message>
    <message>
        <source>the ball is outside the pitch</source>
        <translation>a bola está fora do campo</translation>
    </message>
</context>
<context>
    <name>kel::story::Library</name>
    <message>
        <source>No category</source>
        <translation>Sem categoria</translation>
    </message>
    <message>
        <source>Warm-up</source>
        <translation>Aquecimento</translation>
    </message>
    <message>
        <source>Rondo / possession</source>
        <translation>Rondo / posse de bola</translation>
    </message>
    <message>
        <source>Passing</source>
        <translation>Passe</translation>
    </message>
    <message>
        <source>Dribbling</source>
        <translation>Drible</translation>
    </message>
    <message>
        <source>Finishing</source>
        <translation>Finalização</translation>
    </message>
    <message>
        <source>Defending</source>
        <translation>Defesa</translation>
    </message>
    <message>
        <source>Small-sided game</source>
        <translation>Jogo reduzido</translation>
    </message>
    <message>
        <source>Set piece</source>
        <translation>Bola parada</translation>
    </message>
    <message>
        <source>Tactics</source>
        <translation>Tática</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Any age</source>
        <translation>Qualquer idade</translation>
    </message>
    <message>
        <source>Adults</source>
        <translation>Adulto</translation>
    </message>
</context>
<context>
    <name>kel::story::RecentBoards</name>
    <message>
        <source>Closed boards cannot be kept in &quot;%1&quot;: %2</source>
        <translation>Não é possível guardar as pranchetas fechadas em &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <translation>não é possível criar a pasta</translation>
    </message>
    <message>
        <source>no free name</source>
        <translation>nenhum nome livre</translation>
    </message>
    <message>
        <source>This is not said again until Kelvaro starts anew.</source>
        <translation>Este aviso não aparece de novo até o Kelvaro ser iniciado outra vez.</translation>
    </message>
</context>
<context>
    <name>kel::story::Story</name>
    <message>
        <source>minutes</source>
        <translation>os minutos</translation>
    </message>
    <message>
        <source>the moment</source>
        <translation>o momento</translation>
    </message>
    <message>
        <source>the stretch to present</source>
        <translation>o trecho a apresentar</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a position (a share of the pitch, 0 to 1)</source>
        <translation>&quot;%1&quot; não é uma posição (uma fração do campo, de 0 a 1)</translation>
    </message>
    <message>
        <source>a position must be 0..1 (a share of the pitch)</source>
        <translation>uma posição deve ir de 0 a 1 (uma fração do campo)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of the pen&apos;s colours</source>
        <translation>&quot;%1&quot; não é nenhuma das cores da caneta</translation>
    </message>
    <message>
        <source>a player&apos;s number</source>
        <translation>o número de um jogador</translation>
    </message>
    <message>
        <source>a defender&apos;s role is win or block</source>
        <translation>a função de um defensor é win ou block</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is nothing a drill places</source>
        <translation>&quot;%1&quot; não é nada que um exercício posicione</translation>
    </message>
    <message>
        <source>pitch comes before anything is placed</source>
        <translation>pitch vem antes de qualquer coisa ser posicionada</translation>
    </message>
    <message>
        <source>pitch is full, half, half goal or grass</source>
        <translation>pitch é full, half, half goal ou grass</translation>
    </message>
    <message>
        <source>a zone is rect or ellipse</source>
        <translation>uma zona é rect ou ellipse</translation>
    </message>
    <message>
        <source>a text&apos;s size</source>
        <translation>o tamanho de um texto</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no line of a drill</source>
        <translation>&quot;%1&quot; não é uma linha de um exercício</translation>
    </message>
    <message>
        <source>a drill&apos;s layout takes at most %1 lines</source>
        <translation>a montagem de um exercício tem no máximo %1 linhas</translation>
    </message>
    <message>
        <source>a coordinate</source>
        <translation>uma coordenada</translation>
    </message>
    <message>
        <source>a virtual-key code</source>
        <translation>um código de tecla virtual</translation>
    </message>
    <message>
        <source>a picture format</source>
        <translation>um formato de imagem</translation>
    </message>
    <message>
        <source>unknown mouse button &quot;%1&quot;</source>
        <translation>botão do mouse desconhecido &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 up or %1 down</source>
        <translation>%1 up ou %1 down</translation>
    </message>
    <message>
        <source>a flag</source>
        <translation>um indicador</translation>
    </message>
    <message>
        <source>a formation</source>
        <translation>um sistema</translation>
    </message>
    <message>
        <source>a board mode</source>
        <translation>um modo de prancheta</translation>
    </message>
    <message>
        <source>a member count</source>
        <translation>um número de jogadores</translation>
    </message>
    <message>
        <source>a list length</source>
        <translation>o tamanho de uma lista</translation>
    </message>
    <message>
        <source>the seed</source>
        <translation>a semente</translation>
    </message>
    <message>
        <source>board</source>
        <translation>prancheta</translation>
    </message>
    <message>
        <source>team my or team enemy</source>
        <translation>team my ou team enemy</translation>
    </message>
    <message>
        <source>members takes my|enemy, the count read, the list&apos;s length and the names</source>
        <translation>members leva my|enemy, o número lido, o tamanho da lista e os nomes</translation>
    </message>
    <message>
        <source>members my or members enemy</source>
        <translation>members my ou members enemy</translation>
    </message>
    <message>
        <source>more names than the list&apos;s length</source>
        <translation>mais nomes do que o tamanho da lista</translation>
    </message>
    <message>
        <source>more than %1 names</source>
        <translation>mais de %1 nomes</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 aparece duas vezes</translation>
    </message>
    <message>
        <source>coat is green or white</source>
        <translation>coat é green ou white</translation>
    </message>
    <message>
        <source>flags are 0 or 1</source>
        <translation>os indicadores são 0 ou 1</translation>
    </message>
    <message>
        <source>open takes a board mode %1</source>
        <translation>open leva um modo de prancheta %1</translation>
    </message>
    <message>
        <source>this is not a saved Kelvaro board (it must begin with &quot;%1%2&quot;)</source>
        <translation>esta não é uma prancheta salva do Kelvaro (ela deve começar com &quot;%1%2&quot;)</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>linha %1: %2</translation>
    </message>
    <message>
        <source>\u must be followed by {HEX}</source>
        <translation>\u deve ser seguido de {HEX}</translation>
    </message>
    <message>
        <source>\u{...} takes 1 to 6 hex digits</source>
        <translation>\u{...} leva de 1 a 6 dígitos hexadecimais</translation>
    </message>
    <message>
        <source>\u{...} is not a character number</source>
        <translation>\u{...} não é um número de caractere</translation>
    </message>
    <message>
        <source>unknown escape \%1 in a quoted name</source>
        <translation>sequência de escape desconhecida \%1 num nome entre aspas</translation>
    </message>
    <message>
        <source>a quoted name is not closed</source>
        <translation>um nome entre aspas não foi fechado</translation>
    </message>
    <message>
        <source>a quoted name must be followed by a blank</source>
        <translation>um nome entre aspas deve ser seguido de um espaço</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number</source>
        <translation>&quot;%1&quot; não é um número</translation>
    </message>
    <message>
        <source>%1 must be %2..%3</source>
        <translation>%1: deve ir de %2 a %3</translation>
    </message>
    <message>
        <source>%1 takes %2 argument(s)</source>
        <translation>%1 leva %2 argumento(s)</translation>
    </message>
    <message>
        <source>the format version is not a number</source>
        <translation>a versão do formato não é um número</translation>
    </message>
    <message>
        <source>the %1 was saved by a newer Kelvaro (%2 format %3%4); this one reads format %5</source>
        <translation>este arquivo (%1) foi salvo por um Kelvaro mais novo (formato %2 %3%4); este lê o formato %5</translation>
    </message>
    <message>
        <source>, Kelvaro %1</source>
        <translation>, Kelvaro %1</translation>
    </message>
    <message>
        <source>unknown %1 format %2</source>
        <translation>formato %1 desconhecido: %2</translation>
    </message>
    <message>
        <source>plan</source>
        <translation>plano de treino</translation>
    </message>
    <message>
        <source>the ghost&apos;s input count</source>
        <translation>o número de ações do fantasma</translation>
    </message>
    <message>
        <source>the ghost&apos;s length</source>
        <translation>a duração do fantasma</translation>
    </message>
    <message>
        <source>ghost lines need a board of format %1</source>
        <translation>as linhas ghost precisam de uma prancheta de formato %1</translation>
    </message>
    <message>
        <source>ghost takes a count and a length, or an input</source>
        <translation>ghost leva um número e uma duração, ou uma ação</translation>
    </message>
    <message>
        <source>a board has one ghost</source>
        <translation>uma prancheta tem um só fantasma</translation>
    </message>
    <message>
        <source>the ghost goes on past a day</source>
        <translation>o fantasma dura mais de um dia</translation>
    </message>
    <message>
        <source>a ghost line before &quot;ghost COUNT LENGTH&quot;</source>
        <translation>uma linha ghost antes de &quot;ghost COUNT LENGTH&quot;</translation>
    </message>
    <message>
        <source>the ghost goes past its length</source>
        <translation>o fantasma passa da sua duração</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a ghost&apos;s input</source>
        <translation>&quot;%1&quot; não é uma ação do fantasma</translation>
    </message>
    <message>
        <source>the ghost has more than its %1 inputs</source>
        <translation>o fantasma tem mais ações do que as %1 indicadas</translation>
    </message>
    <message>
        <source>the ghost has %1 of its %2 inputs</source>
        <translation>o fantasma tem %1 das suas %2 ações</translation>
    </message>
    <message>
        <source>the minutes</source>
        <translation>os minutos</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>%1 está vazio</translation>
    </message>
    <message>
        <source>%1 is longer than %2 characters</source>
        <translation>%1 tem mais de %2 caracteres</translation>
    </message>
    <message>
        <source>%1 is one line (no line break in it)</source>
        <translation>%1 ocupa uma só linha (sem quebra de linha)</translation>
    </message>
    <message>
        <source>category is one of %1</source>
        <translation>category deve ser um destes: %1</translation>
    </message>
    <message>
        <source>age is U%1 to U%2 or adults</source>
        <translation>age vai de U%1 a U%2, ou adults</translation>
    </message>
    <message>
        <source>more than %1 %2 lines</source>
        <translation>mais de %1 linhas %2</translation>
    </message>
    <message>
        <source>%1 is out of order (category, age, minutes, tag, point, notes, then seed)</source>
        <translation>%1 está fora de ordem (category, age, minutes, tag, point, notes e depois seed)</translation>
    </message>
    <message>
        <source>members comes before the library&apos;s lines</source>
        <translation>members vem antes das linhas da biblioteca</translation>
    </message>
</context>
<context>
    <name>kel::story::StoryFile</name>
    <message>
        <source>Saved boards (*.%1);;All files (*)</source>
        <translation>Pranchetas salvas (*.%1);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>Não foi possível abrir &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>it is too large to be %1</source>
        <translation>é grande demais para ser %1</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>o arquivo não existe</translation>
    </message>
    <message>
        <source>it is a folder, not a regular file</source>
        <translation>é uma pasta, não um arquivo comum</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>it is not UTF-8 text</source>
        <translation>não é texto UTF-8</translation>
    </message>
    <message>
        <source>a saved board</source>
        <translation>uma prancheta salva</translation>
    </message>
</context>
<context>
    <name>kel::video::BoardClip</name>
    <message>
        <source>cancelled</source>
        <translation>cancelado</translation>
    </message>
</context>
<context>
    <name>kel::video::EncoderModule</name>
    <message>
        <source>%1: cannot be loaded</source>
        <translation>%1: não pode ser carregado</translation>
    </message>
    <message>
        <source>%1 is not this program&apos;s video module</source>
        <translation>%1 não é o módulo de vídeo deste programa</translation>
    </message>
    <message>
        <source>%1 belongs to another build of the program (version %2, this one needs %3)</source>
        <translation>%1 é de outra compilação do programa (versão %2; esta precisa da %3)</translation>
    </message>
    <message>
        <source>install the package kelvaro-video</source>
        <translation>instale o pacote kelvaro-video</translation>
    </message>
    <message>
        <source>build the program with FFmpeg&apos;s libraries installed (libavcodec, libavformat, libavfilter, libswscale, libavutil: see scripts/packages.txt)</source>
        <translation>compile o programa com as bibliotecas do FFmpeg instaladas (libavcodec, libavformat, libavfilter, libswscale, libavutil: veja scripts/packages.txt)</translation>
    </message>
    <message>
        <source>no folder to look in</source>
        <translation>nenhuma pasta onde procurar</translation>
    </message>
    <message>
        <source>%1 is in none of %2</source>
        <translation>%1 não está em nenhuma destas: %2</translation>
    </message>
    <message>
        <source>the video encoder module cannot be loaded: %1; %2</source>
        <translation>não é possível carregar o módulo codificador de vídeo: %1; %2</translation>
    </message>
</context>
<context>
    <name>kel::video::StoryVideo</name>
    <message>
        <source>the story cannot be played: %1</source>
        <translation>não é possível reproduzir a gravação: %1</translation>
    </message>
    <message>
        <source>the story ends before the video&apos;s start</source>
        <translation>a gravação termina antes do início do vídeo</translation>
    </message>
    <message>
        <source>the story&apos;s board ended: %1</source>
        <translation>a prancheta da gravação terminou: %1</translation>
    </message>
</context>
<context>
    <name>kel::video::VideoEncoder</name>
    <message>
        <source>the frame rate is 1 to 100 per second</source>
        <translation>a taxa de quadros vai de 1 a 100 por segundo</translation>
    </message>
    <message>
        <source>a GIF plays at most %1 frames per second</source>
        <translation>um GIF roda no máximo a %1 quadros por segundo</translation>
    </message>
    <message>
        <source>the video encoder module cannot start (version %1)</source>
        <translation>o módulo codificador de vídeo não consegue iniciar (versão %1)</translation>
    </message>
    <message>
        <source>the video is not open</source>
        <translation>o vídeo não está aberto</translation>
    </message>
</context>
<context>
    <name>kel::video::VideoMaker</name>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>A video is being made; wait for it or cancel it.</source>
        <translation>Um vídeo está sendo gerado; espere terminar ou cancele.</translation>
    </message>
    <message>
        <source>Animated GIF (*.gif)</source>
        <translation>GIF animado (*.gif)</translation>
    </message>
    <message>
        <source>MP4 video (*.mp4)</source>
        <translation>Vídeo MP4 (*.mp4)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Making the video…</source>
        <translation>Gerando o vídeo…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Frame %1 of %2, about %3 left</source>
        <translation>Quadro %1 de %2, faltam cerca de %3</translation>
    </message>
    <message>
        <source>The video cannot be made: %1</source>
        <translation>Não foi possível gerar o vídeo: %1</translation>
    </message>
</context>
<context>
    <name>kel::video::VideoOptionsDialog</name>
    <message>
        <source>Make a video</source>
        <translation>Gerar um vídeo</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>MP4 video</source>
        <translation>Vídeo MP4</translation>
    </message>
    <message>
        <source>Animated GIF</source>
        <translation>GIF animado</translation>
    </message>
    <message>
        <source>Frames per second</source>
        <translation>Quadros por segundo</translation>
    </message>
    <message>
        <source>25</source>
        <translation>25</translation>
    </message>
    <message>
        <source>50</source>
        <translation>50</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>719 × 640</source>
        <translation>719 × 640</translation>
    </message>
    <message>
        <source>1438 × 1280 (2×)</source>
        <translation>1438 × 1280 (2×)</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Intervalo</translation>
    </message>
    <message>
        <source>From the last Enter to the end</source>
        <translation>Do último Enter até o fim</translation>
    </message>
    <message>
        <source>From the last Enter to now</source>
        <translation>Do último Enter até agora</translation>
    </message>
    <message>
        <source>The whole story (%1)</source>
        <translation>A gravação inteira (%1)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The marked stretch, in to out (%1)</source>
        <translation>O trecho marcado, do início ao fim (%1)</translation>
    </message>
    <message>
        <source>Save video…</source>
        <translation>Salvar vídeo…</translation>
    </message>
    <message>
        <source>With ghosts: what really happened, see-through</source>
        <translation>Com fantasmas: o que aconteceu de verdade, semitransparente</translation>
    </message>
</context>
</TS>
