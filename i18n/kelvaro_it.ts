<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>StoryTr</name>
    <message>
        <source>nothing may follow &quot;%1&quot;</source>
        <translation>dopo «%1» non può esserci nulla</translation>
    </message>
    <message>
        <source>the board is never opened</source>
        <translation>la lavagna non viene mai aperta</translation>
    </message>
    <message>
        <source>the drill is never played</source>
        <translation>l’esercitazione non viene mai eseguita</translation>
    </message>
    <message>
        <source>a saved board starts with &quot;nosettings&quot;</source>
        <translation>una lavagna salvata comincia con «nosettings»</translation>
    </message>
    <message>
        <source>nosettings is given twice</source>
        <translation>nosettings compare due volte</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not belong before the board is opened</source>
        <translation>«%1» non può stare prima che la lavagna sia aperta</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not belong before the drill&apos;s play</source>
        <translation>«%1» non può stare prima che l’esercitazione venga eseguita</translation>
    </message>
    <message>
        <source>the story is longer than a day</source>
        <translation>lo svolgimento dura più di un giorno</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a command of a saved board</source>
        <translation>«%1» non è un comando di una lavagna salvata</translation>
    </message>
    <message>
        <source>the file is cut short (its last line &quot;%1&quot; is missing)</source>
        <translation>il file è troncato (manca la sua ultima riga «%1»)</translation>
    </message>
</context>
<context>
    <name>kel::AboutDialog</name>
    <message>
        <source>About Kelvaro</source>
        <translation>Informazioni su Kelvaro</translation>
    </message>
    <message>
        <source>&lt;b&gt;Kelvaro %1&lt;/b&gt;</source>
        <translation>&lt;b&gt;Kelvaro %1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Training drills and tactics boards for soccer coaches.</source>
        <translation>Esercitazioni e lavagne tattiche per allenatori di calcio.</translation>
    </message>
    <message>
        <source>Settings file</source>
        <translation>File delle impostazioni</translation>
    </message>
    <message>
        <source>Recent boards</source>
        <translation>Lavagne recenti</translation>
    </message>
    <message>
        <source>Settings file:</source>
        <translation>File delle impostazioni:</translation>
    </message>
    <message>
        <source>Recent boards:</source>
        <translation>Lavagne recenti:</translation>
    </message>
</context>
<context>
    <name>kel::BoardCommands</name>
    <message>
        <source>The board&apos;s own key (see its row above)</source>
        <translation>Il tasto della lavagna stessa (vedi la sua riga più sopra)</translation>
    </message>
    <message>
        <source>Timeline (playing)</source>
        <translation>Linea del tempo (riproduzione)</translation>
    </message>
    <message>
        <source>Click or drag along the bar under the board to go to any moment; the buttons beside it go to the start, pause, go to the end and change the speed, mark in and out a stretch and switch the loop: one drill (between two Enter ticks), the whole story or the marked stretch</source>
        <translation>Clic o trascina lungo la barra sotto la lavagna per andare a qualsiasi momento; i pulsanti accanto: inizio, pausa, fine, velocità, inizio e fine di un intervallo e la ripetizione: un’esercitazione (tra due tacche di Invio), tutto lo svolgimento o l’intervallo segnato</translation>
    </message>
    <message>
        <source>Playing, paused</source>
        <translation>Riproduzione in pausa</translation>
    </message>
    <message>
        <source>P, then draw with the left button: a pen over the frozen moment, not in the story; it starts as you last set the pen on this board (purple freehand on a new one), shown in its chip (F5 colour, F6 kind, Backspace takes back, S saves a picture with it); the strokes go when playing goes on. Other keys and clicks do nothing while playing</source>
        <translation>P, poi disegna con il tasto sinistro: la penna sul momento fermo, fuori dallo svolgimento; riparte come l’hai lasciata su questa lavagna (viola a mano libera su una nuova), mostrata nel suo riquadro (F5 colore, F6 tipo, Backspace annulla, S salva un’immagine con il disegno); i tratti spariscono quando la riproduzione riprende. Altri tasti e clic: nessun effetto in riproduzione</translation>
    </message>
    <message>
        <source>Live: play the board&apos;s story again from its start. Playing: carry on live from this very moment (paused if paused; the whole story is kept in recent boards, a saved board only watched in its own file)</source>
        <translation>Dal vivo: rivedi lo svolgimento della lavagna dall’inizio. In riproduzione: riprendi dal vivo da questo momento (in pausa se è in pausa; tutto lo svolgimento resta nelle lavagne recenti, una lavagna salvata solo guardata resta nel suo file)</translation>
    </message>
    <message>
        <source>While playing: slower / faster (¼×, ½×, 1×, 2×, 4×)</source>
        <translation>In riproduzione: più lento / più veloce (¼×, ½×, 1×, 2×, 4×)</translation>
    </message>
    <message>
        <source>While playing: to the start / to the end</source>
        <translation>In riproduzione: all’inizio / alla fine</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Penna</translation>
    </message>
    <message>
        <source>Next pen colour</source>
        <translation>Colore successivo della penna</translation>
    </message>
    <message>
        <source>Next stroke kind</source>
        <translation>Tipo di tratto successivo</translation>
    </message>
    <message>
        <source>Take back the last stroke</source>
        <translation>Annulla l’ultimo tratto</translation>
    </message>
    <message>
        <source>Clear the drawing</source>
        <translation>Cancella il disegno</translation>
    </message>
    <message>
        <source>Save a picture</source>
        <translation>Salva un’immagine</translation>
    </message>
    <message>
        <source>Show toolbar</source>
        <translation>Mostra la barra degli strumenti</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>Show or hide the toolbar above the board (right-click the toolbar for the same); kept for the next time</source>
        <translation>Mostra o nascondi la barra degli strumenti sopra la lavagna (o clic destro sulla barra); la scelta resta per la volta dopo</translation>
    </message>
    <message>
        <source>Make a video</source>
        <translation>Crea un video</translation>
    </message>
    <message>
        <source>Make a video (MP4 or animated GIF) of what happened on the board; while playing, of the whole story, from the last Enter, or of the stretch marked on the timeline</source>
        <translation>Crea un video (MP4 o GIF animata) di ciò che è successo sulla lavagna; in riproduzione: tutto lo svolgimento, dall’ultimo Invio o l’intervallo segnato sulla linea del tempo</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>Full screen on and off</source>
        <translation>Attiva o disattiva lo schermo intero</translation>
    </message>
    <message>
        <source>Keys and mouse</source>
        <translation>Tasti e mouse</translation>
    </message>
    <message>
        <source>This list of keys (any key or click closes it)</source>
        <translation>Questo elenco dei tasti (un tasto o un clic lo chiude)</translation>
    </message>
    <message>
        <source>Save the board</source>
        <translation>Salva la lavagna</translation>
    </message>
    <message>
        <source>Save the board: everything done on it since it opened, to a .kelvaro file</source>
        <translation>Salva la lavagna: tutto ciò che vi è stato fatto da quando è stata aperta, in un file .kelvaro</translation>
    </message>
    <message>
        <source>Jump to the end</source>
        <translation>Salta alla fine</translation>
    </message>
    <message>
        <source>While a saved board plays: jump to its end</source>
        <translation>Mentre si riproduce una lavagna salvata: salta alla sua fine</translation>
    </message>
    <message>
        <source>Pause / go on</source>
        <translation>Pausa / continua</translation>
    </message>
    <message>
        <source>Pause / go on: the board&apos;s clock stands still (live or playing); select, drag, the pen and the size keys still work, a kick or run starts when it goes on</source>
        <translation>Pausa / continua: l’orologio della lavagna si ferma (dal vivo o in riproduzione); selezione, trascinamento, penna e tasti delle dimensioni funzionano; tiri e corse partono alla ripresa</translation>
    </message>
    <message>
        <source>Play again</source>
        <translation>Rivedi</translation>
    </message>
    <message>
        <source>Carry on live</source>
        <translation>Riprendi dal vivo</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Più lento</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Più veloce</translation>
    </message>
    <message>
        <source>To the start</source>
        <translation>All’inizio</translation>
    </message>
    <message>
        <source>Home / End</source>
        <translation>Inizio / Fine</translation>
    </message>
    <message>
        <source>To the end</source>
        <translation>Alla fine</translation>
    </message>
    <message>
        <source>Mark in</source>
        <translation>Segna l’inizio</translation>
    </message>
    <message>
        <source>Mark out</source>
        <translation>Segna la fine</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Ripetizione</translation>
    </message>
    <message>
        <source>Save a picture with the pen</source>
        <translation>Salva un’immagine con la penna</translation>
    </message>
    <message>
        <source>Ghosts</source>
        <translation>Fantasmi</translation>
    </message>
    <message>
        <source>Ctrl+G</source>
        <translation>Ctrl+G</translation>
    </message>
    <message>
        <source>Ghosts on and off: with them on, F9 on a playing board carries on live with what really happened going on beside it, see-through, from that moment (marked on the timeline) to its end; F2 keeps both</source>
        <translation>Attiva o disattiva i fantasmi: se attivi, F9 su una lavagna in riproduzione riprende dal vivo e accanto, in trasparenza, continua ciò che è successo davvero, da quel momento (segnato sulla linea del tempo) fino alla fine; F2 salva entrambi</translation>
    </message>
</context>
<context>
    <name>kel::BoardKinds</name>
    <message>
        <source>%1 or %2</source>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>Training  DribbleShoot</source>
        <translation>Allenamento  DribbleShoot</translation>
    </message>
    <message>
        <source>DribbleShoot</source>
        <translation>DribbleShoot</translation>
    </message>
    <message>
        <source>Dribbling and finishing: two attackers, a slalom of five cones and a keeper in front of the goal. Touch a cone and the keeper rushes out; a ground shot the keeper reaches is &quot;No Good!!&quot;, a goal shows &quot;GOAL!!&quot;.</source>
        <translation>Dribbling e conclusione: due attaccanti, uno slalom tra cinque coni e un portiere davanti alla porta. Tocca un cono e il portiere esce; un tiro rasoterra che il portiere raggiunge è «No Good!!», un gol mostra «GOAL!!».</translation>
    </message>
    <message>
        <source>Training  3 : 1</source>
        <translation>Allenamento  3 : 1</translation>
    </message>
    <message>
        <source>3 : 1</source>
        <translation>3 : 1</translation>
    </message>
    <message>
        <source>Keeping the ball: three attackers pass around one defender, who covers the passing lanes and wins the ball when it comes close.</source>
        <translation>Possesso palla: tre attaccanti si passano la palla attorno a un difensore, che chiude le linee di passaggio e recupera il pallone quando gli arriva vicino.</translation>
    </message>
    <message>
        <source>Training  5 : 2</source>
        <translation>Allenamento  5 : 2</translation>
    </message>
    <message>
        <source>5 : 2</source>
        <translation>5 : 2</translation>
    </message>
    <message>
        <source>Keeping the ball against two defenders: one wins the ball, the other blocks it.</source>
        <translation>Possesso palla contro due difensori: uno recupera il pallone, l’altro lo blocca.</translation>
    </message>
    <message>
        <source>Training   3 : 3</source>
        <translation>Allenamento   3 : 3</translation>
    </message>
    <message>
        <source>3 : 3</source>
        <translation>3 : 3</translation>
    </message>
    <message>
        <source>Attacking a goal: three attackers against three defenders and a keeper.</source>
        <translation>Attacco alla porta: tre attaccanti contro tre difensori e un portiere.</translation>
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
        <translation>Lavagna tattica con la tua squadra di dieci giocatori di movimento e un portiere, disposti secondo il tuo modulo e con i nomi della tua rosa.</translation>
    </message>
    <message>
        <source>Kelvaro2</source>
        <translation>Kelvaro2</translation>
    </message>
    <message>
        <source>Tactics board with both teams, each in its formation; your team in blue, the opponents in red.</source>
        <translation>Lavagna tattica con entrambe le squadre, ognuna con il suo modulo; la tua squadra in blu, gli avversari in rosso.</translation>
    </message>
    <message>
        <source>Drill  </source>
        <translation>Esercitazione  </translation>
    </message>
    <message>
        <source>Drill</source>
        <translation>Esercitazione</translation>
    </message>
    <message>
        <source>A drill of your own: players, keepers, computer defenders, equipment and marks where you put them, on the pitch you choose; then play it as any board.</source>
        <translation>Un’esercitazione tutta tua: giocatori, portieri, difensori guidati dal computer, attrezzi e segni dove li metti tu, sul campo che scegli; poi la esegui come qualsiasi lavagna.</translation>
    </message>
</context>
<context>
    <name>kel::BoardToolbar</name>
    <message>
        <source>Speed</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>Speed (%1 / %2)</source>
        <translation>Velocità (%1 / %2)</translation>
    </message>
    <message>
        <source>Save to library…</source>
        <translation>Salva nell’archivio…</translation>
    </message>
</context>
<context>
    <name>kel::BoardWindow</name>
    <message>
        <source>Playing is for watching: F9 carries on live from here</source>
        <translation>La riproduzione serve a guardare: F9 riprende dal vivo da qui</translation>
    </message>
    <message>
        <source>❚❚ Paused   F8: go on   F9: carry on live</source>
        <translation>❚❚ In pausa   F8: continua   F9: riprendi dal vivo</translation>
    </message>
    <message>
        <source>▶ Playing   F8: pause   F9: carry on live</source>
        <translation>▶ Riproduzione   F8: pausa   F9: riprendi dal vivo</translation>
    </message>
    <message>
        <source>   pen (P)</source>
        <translation>   penna (P)</translation>
    </message>
    <message>
        <source>❚❚ Paused   F8: go on</source>
        <translation>❚❚ In pausa   F8: continua</translation>
    </message>
    <message>
        <source>Carried on live: the whole story is kept in recent boards</source>
        <translation>Ripreso dal vivo: tutto lo svolgimento resta nelle lavagne recenti</translation>
    </message>
    <message>
        <source>Keys and mouse</source>
        <translation>Tasti e mouse</translation>
    </message>
    <message>
        <source>%1: keys and mouse</source>
        <translation>%1: tasti e mouse</translation>
    </message>
    <message>
        <source>Paused: P turns the pen on, F9 carries on live</source>
        <translation>In pausa: P attiva la penna, F9 riprende dal vivo</translation>
    </message>
    <message>
        <source>Pictures (*.bmp *.jpg *.jpeg);;All files (*)</source>
        <translation>Immagini (*.bmp *.jpg *.jpeg);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Going to %1…</source>
        <translation>Vai a %1…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Ghosts on: F9 carries on live beside what really happened</source>
        <translation>Fantasmi attivi: F9 riprende dal vivo accanto a ciò che è successo davvero</translation>
    </message>
    <message>
        <source>Ghosts off</source>
        <translation>Fantasmi disattivati</translation>
    </message>
    <message>
        <source>Edit: F3 plays the drill</source>
        <translation>Modifica: F3 esegue l’esercitazione</translation>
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
        <translation>Uso: kelvaro [FILE.kelvaro | FILE.kelvaroplan]
Un programma di lavagna tattica ed esercitazioni per allenatori di calcio.
FILE.kelvaro      una lavagna salvata: la apre e la riproduce
FILE.kelvaroplan  un piano di seduta: lo apre nella finestra dei piani
                  (un file rinominato senza la sua estensione
                  viene riconosciuto dalla prima riga)
Ogni altro argomento viene ignorato: si apre solo il menu principale.
Gira un solo Kelvaro per utente e per schermo: se avviato di nuovo,
passa il suo file a quello già in esecuzione, che lo apre (dopo che
la lavagna o la finestra di dialogo aperta si è chiusa), e termina;
senza file porta in primo piano il menu principale già aperto.
--help            mostra questo testo
--version         mostra la versione
Vedi kelvaro(1).
</translation>
    </message>
    <message>
        <source>kelvaro: the running Kelvaro does not answer
</source>
        <translation>kelvaro: il Kelvaro in esecuzione non risponde
</translation>
    </message>
</context>
<context>
    <name>kel::FileDialogs</name>
    <message>
        <source>Folder</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>Special file</source>
        <translation>File speciale</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
</context>
<context>
    <name>kel::Handout</name>
    <message>
        <source>Training session</source>
        <translation>Seduta di allenamento</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Data: %1</translation>
    </message>
    <message>
        <source>Team: %1</source>
        <translation>Squadra: %1</translation>
    </message>
    <message>
        <source>Total: %1 min</source>
        <translation>Totale: %1 min</translation>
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
        <translation>Pagina %1 di %2</translation>
    </message>
    <message>
        <source>the handout cannot be drawn on this device</source>
        <translation>la scheda non può essere disegnata su questo dispositivo</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>annullato</translation>
    </message>
</context>
<context>
    <name>kel::KeyHelp</name>
    <message>
        <source>Click a player</source>
        <translation>Clic su un giocatore</translation>
    </message>
    <message>
        <source>Select it (on the tactics boards you can also drag it)</source>
        <translation>Lo seleziona (sulle lavagne tattiche puoi anche trascinarlo)</translation>
    </message>
    <message>
        <source>Right-click the pitch</source>
        <translation>Clic destro sul campo</translation>
    </message>
    <message>
        <source>The selected player runs there (in 3 : 1 and 5 : 2 the defenders start playing)</source>
        <translation>Il giocatore selezionato corre lì (nel 3 : 1 e nel 5 : 2 i difensori iniziano a giocare)</translation>
    </message>
    <message>
        <source>Left-click the pitch</source>
        <translation>Clic sinistro sul campo</translation>
    </message>
    <message>
        <source>The player at the ball kicks it there</source>
        <translation>Il giocatore che ha il pallone lo calcia lì</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spazio</translation>
    </message>
    <message>
        <source>Lob the ball to the last point clicked</source>
        <translation>Pallonetto verso l’ultimo punto cliccato</translation>
    </message>
    <message>
        <source>1 … 9 (main row)</source>
        <translation>1 … 9 (fila principale)</translation>
    </message>
    <message>
        <source>Ball speed for the next kick: 1 slow … 9 fast</source>
        <translation>Velocità del pallone per il prossimo tiro: 1 lenta … 9 veloce</translation>
    </message>
    <message>
        <source>Mouse wheel</source>
        <translation>Rotellina</translation>
    </message>
    <message>
        <source>Zoom in and out about the last point clicked (wherever the pointer is, an open name list too)</source>
        <translation>Ingrandisce e riduce attorno all’ultimo punto cliccato (ovunque sia il puntatore, anche su un elenco di nomi)</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Tasti freccia</translation>
    </message>
    <message>
        <source>Move the pitch</source>
        <translation>Sposta il campo</translation>
    </message>
    <message>
        <source>+ / −</source>
        <translation>+ / −</translation>
    </message>
    <message>
        <source>All players bigger / smaller</source>
        <translation>Tutti i giocatori più grandi / più piccoli</translation>
    </message>
    <message>
        <source>, / .</source>
        <translation>, / .</translation>
    </message>
    <message>
        <source>Ball smaller / bigger</source>
        <translation>Pallone più piccolo / più grande</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Invio</translation>
    </message>
    <message>
        <source>Start the drill again (everything back to its place)</source>
        <translation>Ricomincia l’esercitazione (tutto torna al suo posto)</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>Pen on/off: with the pen on, hold the left button and draw (purple); the pen keeps its colour and kind, shown in a chip at the window&apos;s bottom left</source>
        <translation>Penna sì/no: con la penna attiva, tieni premuto il tasto sinistro e disegna (viola); colore e tipo restano, mostrati nel riquadro in basso a sinistra</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>With the pen on: next pen colour: purple, red, blue, yellow, white, black</source>
        <translation>Con la penna attiva, colore successivo: viola, rosso, blu, giallo, bianco, nero</translation>
    </message>
    <message>
        <source>F6</source>
        <translation>F6</translation>
    </message>
    <message>
        <source>With the pen on: next stroke kind: freehand; arrow (a pass: press, drag, release; the head lands where you let go); dashed arrow (a run). An arrow starts wherever you press, on a player or the ball too: it never kicks or selects</source>
        <translation>Con la penna attiva, tipo di tratto successivo: mano libera; freccia (un passaggio: premi, trascina, rilascia; la punta va dove lasci); freccia tratteggiata (una corsa). La freccia parte dove premi, anche su un giocatore o sul pallone: non calcia e non seleziona mai</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>Take back the last pen stroke (again and again, pen on or off)</source>
        <translation>Annulla l’ultimo tratto (più volte, con la penna attiva o no)</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Clear the drawing; the pen is purple freehand again</source>
        <translation>Cancella il disegno; la penna torna viola a mano libera</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Save the board as a picture</source>
        <translation>Salva la lavagna come immagine</translation>
    </message>
    <message>
        <source>E / R / D / X</source>
        <translation>E / R / D / X</translation>
    </message>
    <message>
        <source>Move your whole team left / right / up / down</source>
        <translation>Sposta la tua squadra: sinistra / destra / su / giù</translation>
    </message>
    <message>
        <source>Q / W / A / Z</source>
        <translation>Q / W / A / Z</translation>
    </message>
    <message>
        <source>Move the opposing team left / right / up / down</source>
        <translation>Sposta la squadra avversaria: sinistra / destra / su / giù</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Show or hide your names</source>
        <translation>Mostra o nasconde i nomi della tua squadra</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Show or hide the opponents&apos; names</source>
        <translation>Mostra o nasconde i nomi degli avversari</translation>
    </message>
    <message>
        <source>M / N</source>
        <translation>M / N</translation>
    </message>
    <message>
        <source>Names smaller / larger</source>
        <translation>Nomi più piccoli / più grandi</translation>
    </message>
    <message>
        <source>Double-click a name</source>
        <translation>Doppio clic sul nome</translation>
    </message>
    <message>
        <source>Choose another member for that player from the list (double-click the name in the list; a list too long for its box scrolls with its scroll bar)</source>
        <translation>Scegli un altro nome della rosa per quel giocatore (doppio clic sul nome nell’elenco; un elenco troppo lungo scorre con la sua barra)</translation>
    </message>
    <message>
        <source>Drag the window&apos;s edge</source>
        <translation>Bordo della finestra</translation>
    </message>
    <message>
        <source>Make the board bigger or smaller (it keeps its shape)</source>
        <translation>Trascinalo: ingrandisce o rimpicciolisce la lavagna (mantiene le proporzioni)</translation>
    </message>
    <message>
        <source>Member</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Edit both team names and up to forty member names per team.</source>
        <translation>Modifica i nomi delle due squadre e fino a quaranta nomi di giocatori per squadra.</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Choose each team&apos;s formation (ten formations: 4-4-2 flat, diamond and box, 4-3-3, 3-5-2, three kinds of 4-5-1, 3-4-3, 4-4-2 with three holding midfielders).</source>
        <translation>Scegli il modulo di ogni squadra (dieci moduli: 4-4-2 in linea, a rombo e a quadrato, 4-3-3, 3-5-2, tre varianti di 4-5-1, 3-4-3, 4-4-2 con tre mediani).</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuale</translation>
    </message>
    <message>
        <source>The illustrated manual (several can be open at once).</source>
        <translation>Il manuale illustrato (se ne possono aprire diversi insieme).</translation>
    </message>
    <message>
        <source>Coat Color</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>The pitch colour (Green or White) of the next board.</source>
        <translation>Il colore del campo (verde o bianco) della prossima lavagna.</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>Open a saved board (a .kelvaro file) or a session plan (a .kelvaroplan file); dropping one on the menu opens it too.</source>
        <translation>Apri una lavagna salvata (un file .kelvaro) o un piano di seduta (un file .kelvaroplan); si apre anche trascinandolo sul menu.</translation>
    </message>
    <message>
        <source>Session plans: several boards in one plan with minutes and coaching points, a printable handout (PDF) and presenting on a projector (PageDown / PageUp step, Esc ends).</source>
        <translation>Piani di seduta: più lavagne in un piano con minuti e punti chiave, una scheda da stampare (PDF) e la presentazione con un proiettore (PagGiù / PagSu per avanzare o tornare indietro, Esc per finire).</translation>
    </message>
    <message>
        <source>Ctrl+O / Ctrl+Q</source>
        <translation>Ctrl+O / Ctrl+Q</translation>
    </message>
    <message>
        <source>Open, as F3 does / quit Kelvaro; the menu bar above holds every command of this window.</source>
        <translation>Apri, come F3 / esci da Kelvaro; la barra dei menu qui sopra contiene tutti i comandi di questa finestra.</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>This list (any key or click closes it).</source>
        <translation>Questo elenco (un tasto o un clic qualsiasi lo chiude).</translation>
    </message>
    <message>
        <source>The drill library: every drill, board and plan you made and the starter drills, with pictures, search and filters.</source>
        <translation>L’archivio esercitazioni: tutte le esercitazioni, le lavagne e i piani che hai creato e le esercitazioni incluse, con anteprime, ricerca e filtri.</translation>
    </message>
</context>
<context>
    <name>kel::LibrarySave</name>
    <message>
        <source>Cannot make the library folder &quot;%1&quot;.</source>
        <translation>Impossibile creare la cartella dell’archivio «%1».</translation>
    </message>
</context>
<context>
    <name>kel::LibrarySaveDialog</name>
    <message>
        <source>Save to library</source>
        <translation>Salva nell’archivio</translation>
    </message>
    <message>
        <source>Not said</source>
        <translation>Non indicata</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titolo:</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Tema:</translation>
    </message>
    <message>
        <source>Age group:</source>
        <translation>Categoria:</translation>
    </message>
    <message>
        <source>Minutes:</source>
        <translation>Durata:</translation>
    </message>
</context>
<context>
    <name>kel::MainMenuBar</name>
    <message>
        <source>No recent boards or plans</source>
        <translation>Nessuna lavagna o piano recente</translation>
    </message>
    <message>
        <source>The boards you close and the plans you open show here</source>
        <translation>Qui compaiono le lavagne che chiudi e i piani che apri</translation>
    </message>
    <message>
        <source>&amp;Clear list</source>
        <translation>&amp;Svuota elenco</translation>
    </message>
    <message>
        <source>Empty this list; the boards and plans stay where they are</source>
        <translation>Svuota questo elenco; le lavagne e i piani restano dove sono</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Apri…</translation>
    </message>
    <message>
        <source>Open a saved board or a session plan</source>
        <translation>Apri una lavagna salvata o un piano di seduta</translation>
    </message>
    <message>
        <source>Open &amp;recent</source>
        <translation>Apri &amp;recenti</translation>
    </message>
    <message>
        <source>The boards and plans opened last, newest first</source>
        <translation>Le lavagne e i piani aperti per ultimi, dal più recente</translation>
    </message>
    <message>
        <source>&amp;Session plans…</source>
        <translation>&amp;Piani di seduta…</translation>
    </message>
    <message>
        <source>Plan a session: boards with minutes and coaching points, a handout, presenting</source>
        <translation>Prepara una seduta: lavagne con minuti e punti chiave, una scheda, la presentazione</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>End Kelvaro</source>
        <translation>Chiudi Kelvaro</translation>
    </message>
    <message>
        <source>&amp;Boards</source>
        <translation>&amp;Lavagne</translation>
    </message>
    <message>
        <source>New &amp;drill…</source>
        <translation>Nuova &amp;esercitazione…</translation>
    </message>
    <message>
        <source>Design a drill of your own: players, keepers, defenders, equipment and marks where you put them; then play it</source>
        <translation>Crea un’esercitazione tutta tua: giocatori, portieri, difensori, attrezzi e segni dove li metti tu; poi eseguila</translation>
    </message>
    <message>
        <source>&amp;Team</source>
        <translation>S&amp;quadra</translation>
    </message>
    <message>
        <source>&amp;Member…</source>
        <translation>&amp;Rosa…</translation>
    </message>
    <message>
        <source>Edit the team names and member names</source>
        <translation>Modifica i nomi delle squadre e dei giocatori</translation>
    </message>
    <message>
        <source>&amp;System…</source>
        <translation>&amp;Modulo…</translation>
    </message>
    <message>
        <source>Choose each team&apos;s formation</source>
        <translation>Scegli il modulo di ogni squadra</translation>
    </message>
    <message>
        <source>&amp;Pitch colour</source>
        <translation>&amp;Colore del campo</translation>
    </message>
    <message>
        <source>The pitch colour of the next board</source>
        <translation>Il colore del campo della prossima lavagna</translation>
    </message>
    <message>
        <source>&amp;Green</source>
        <translation>&amp;Verde</translation>
    </message>
    <message>
        <source>&amp;White</source>
        <translation>&amp;Bianco</translation>
    </message>
    <message>
        <source>A green pitch</source>
        <translation>Un campo verde</translation>
    </message>
    <message>
        <source>A white pitch</source>
        <translation>Un campo bianco</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;Keys and mouse</source>
        <translation>&amp;Tasti e mouse</translation>
    </message>
    <message>
        <source>What the buttons and keys of this window do</source>
        <translation>Cosa fanno i pulsanti e i tasti di questa finestra</translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <translation>&amp;Manuale</translation>
    </message>
    <message>
        <source>The illustrated manual</source>
        <translation>Il manuale illustrato</translation>
    </message>
    <message>
        <source>&amp;About Kelvaro</source>
        <translation>&amp;Informazioni su Kelvaro</translation>
    </message>
    <message>
        <source>The version, and where Kelvaro keeps your settings and recent boards</source>
        <translation>La versione, e dove Kelvaro tiene le tue impostazioni e le lavagne recenti</translation>
    </message>
    <message>
        <source>&amp;Library…</source>
        <translation>Ar&amp;chivio…</translation>
    </message>
    <message>
        <source>Every drill, board and plan you made and the starter drills, with pictures, search and filters</source>
        <translation>Tutte le esercitazioni, le lavagne e i piani che hai creato e le esercitazioni incluse, con anteprime, ricerca e filtri</translation>
    </message>
</context>
<context>
    <name>kel::MainStart</name>
    <message>
        <source>Not Found &quot;Kelvaro.ini&quot;</source>
        <translation>«Kelvaro.ini» non trovato</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>Impossibile leggere «%1»: %2</translation>
    </message>
</context>
<context>
    <name>kel::PenStrokes</name>
    <message>
        <source>arrow</source>
        <translation>freccia</translation>
    </message>
    <message>
        <source>dashed arrow</source>
        <translation>freccia tratteggiata</translation>
    </message>
    <message>
        <source>freehand</source>
        <translation>mano libera</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>viola</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rosso</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blu</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>giallo</translation>
    </message>
    <message>
        <source>white</source>
        <translation>bianco</translation>
    </message>
    <message>
        <source>black</source>
        <translation>nero</translation>
    </message>
</context>
<context>
    <name>kel::PictureAt</name>
    <message>
        <source>cancelled</source>
        <translation>annullato</translation>
    </message>
</context>
<context>
    <name>kel::PictureWriter</name>
    <message>
        <source>the picture is empty</source>
        <translation>l’immagine è vuota</translation>
    </message>
    <message>
        <source>the picture is too large for a BMP file</source>
        <translation>l’immagine è troppo grande per un file BMP</translation>
    </message>
</context>
<context>
    <name>kel::Plan</name>
    <message>
        <source>%1 is longer than %2 characters</source>
        <translation>%1 supera i %2 caratteri</translation>
    </message>
    <message>
        <source>this is not a Kelvaro session plan (it must begin with &quot;%1%2&quot;)</source>
        <translation>questo non è un piano di seduta di Kelvaro (deve cominciare con «%1%2»)</translation>
    </message>
    <message>
        <source>nothing may follow &quot;%1&quot;</source>
        <translation>dopo «%1» non può esserci nulla</translation>
    </message>
    <message>
        <source>the file is cut short (its last line &quot;%1&quot; is missing)</source>
        <translation>il file è troncato (manca la sua ultima riga «%1»)</translation>
    </message>
    <message>
        <source>entry %1 has no board (its lines begin with &quot;%2&quot;)</source>
        <translation>la fase %1 non ha una lavagna (le sue righe cominciano con «%2»)</translation>
    </message>
    <message>
        <source>the board of entry %1: %2</source>
        <translation>la lavagna della fase %1: %2</translation>
    </message>
    <message>
        <source>the moment %1 ms is after the end of the board&apos;s story (%2 ms)</source>
        <translation>il momento %1 ms è oltre la fine dello svolgimento della lavagna (%2 ms)</translation>
    </message>
    <message>
        <source>the stretch to present goes past the end of the board&apos;s story (%1 ms)</source>
        <translation>l’intervallo da presentare va oltre la fine dello svolgimento della lavagna (%1 ms)</translation>
    </message>
    <message>
        <source>the stretch to present ends before it starts</source>
        <translation>l’intervallo da presentare finisce prima di cominciare</translation>
    </message>
    <message>
        <source>the boards of the plan play longer than a day in all (%1 ms up to entry %2)</source>
        <translation>le lavagne del piano durano in tutto più di un giorno (%1 ms fino alla fase %2)</translation>
    </message>
    <message>
        <source>a board&apos;s line before the first entry</source>
        <translation>una riga di lavagna prima della prima fase</translation>
    </message>
    <message>
        <source>entry %1 has a second board</source>
        <translation>la fase %1 ha una seconda lavagna</translation>
    </message>
    <message>
        <source>a board&apos;s line begins with &quot;%1&quot;</source>
        <translation>una riga di lavagna comincia con «%1»</translation>
    </message>
    <message>
        <source>%1 belongs before the first entry</source>
        <translation>%1 va prima della prima fase</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 compare due volte</translation>
    </message>
    <message>
        <source>a plan holds at most %1 entries</source>
        <translation>un piano contiene al massimo %1 fasi</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a line of a plan&apos;s head</source>
        <translation>«%1» non è una riga dell’intestazione di un piano</translation>
    </message>
    <message>
        <source>%1 is given twice in entry %2</source>
        <translation>%1 compare due volte nella fase %2</translation>
    </message>
    <message>
        <source>%1 belongs before the entry&apos;s board</source>
        <translation>%1 va prima della lavagna della fase</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a line of a plan</source>
        <translation>«%1» non è una riga di un piano</translation>
    </message>
</context>
<context>
    <name>kel::PlanFile</name>
    <message>
        <source>Session plans (*.%1);;All files (*)</source>
        <translation>Piani di seduta (*.%1);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>a session plan</source>
        <translation>un piano di seduta</translation>
    </message>
</context>
<context>
    <name>kel::PlanReading</name>
    <message>
        <source>Reading the plan…</source>
        <translation>Lettura del piano…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>kel::PlanWindow</name>
    <message>
        <source>e.g. Tuesday: pressing in the middle third</source>
        <translation>es. martedì: pressing nella zona centrale</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Squadra</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>New board</source>
        <translation>Nuova lavagna</translation>
    </message>
    <message>
        <source>Add saved board…</source>
        <translation>Aggiungi lavagna salvata…</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Giù</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Coaching points, one a line</source>
        <translation>Punti chiave, uno per riga</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Fase</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuti</translation>
    </message>
    <message>
        <source>Coaching points</source>
        <translation>Punti chiave</translation>
    </message>
    <message>
        <source>Picture at</source>
        <translation>Immagine a</translation>
    </message>
    <message>
        <source>Present from</source>
        <translation>Presenta da</translation>
    </message>
    <message>
        <source>Present to</source>
        <translation>Presenta fino a</translation>
    </message>
    <message>
        <source>Open…</source>
        <translation>Apri…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Salva con nome…</translation>
    </message>
    <message>
        <source>Handout PDF…</source>
        <translation>Scheda PDF…</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Stampa…</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Presenta</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>No printer is set up; save the handout as a PDF instead</source>
        <translation>Nessuna stampante configurata; salva invece la scheda come PDF</translation>
    </message>
    <message>
        <source>%1 (%2 × %3)</source>
        <translation>%1 (%2 × %3)</translation>
    </message>
    <message>
        <source>The screen to present on</source>
        <translation>Lo schermo su cui presentare</translation>
    </message>
    <message>
        <source>%1 to %2: the first input to the end</source>
        <translation>Da %1 a %2: dalla prima azione alla fine</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>Da %1 a %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a session plan Kelvaro can open:
%2</source>
        <translation>«%1» non è un piano di seduta che Kelvaro può aprire:
%2</translation>
    </message>
    <message>
        <source>Session plan</source>
        <translation>Piano di seduta</translation>
    </message>
    <message>
        <source>New plan</source>
        <translation>Nuovo piano</translation>
    </message>
    <message>
        <source>Session plan: %1%2</source>
        <translation>Piano di seduta: %1%2</translation>
    </message>
    <message>
        <source>1 entry</source>
        <translation>1 fase</translation>
    </message>
    <message>
        <source>%1 entries</source>
        <translation>%1 fasi</translation>
    </message>
    <message>
        <source>, total %1 min</source>
        <translation>, totale %1 min</translation>
    </message>
    <message>
        <source>the end (%1)</source>
        <translation>la fine (%1)</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 di %2</translation>
    </message>
    <message>
        <source>%1. %2
%3 min</source>
        <translation>%1. %2
%3 min</translation>
    </message>
    <message>
        <source>Drawing…</source>
        <translation>Disegno in corso…</translation>
    </message>
    <message>
        <source>This is not a board Kelvaro can open:
%1</source>
        <translation>Questa non è una lavagna che Kelvaro può aprire:
%1</translation>
    </message>
    <message>
        <source>A plan holds at most %1 entries.</source>
        <translation>Un piano contiene al massimo %1 fasi.</translation>
    </message>
    <message>
        <source>The boards of a plan play at most a day in all; with this one they would play %1 hours.</source>
        <translation>Le lavagne di un piano durano in tutto al massimo un giorno; con questa durerebbero %1 ore.</translation>
    </message>
    <message>
        <source>session</source>
        <translation>seduta</translation>
    </message>
    <message>
        <source>handout</source>
        <translation>scheda</translation>
    </message>
    <message>
        <source>PDF files (*.pdf);;All files (*)</source>
        <translation>File PDF (*.pdf);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Handout</source>
        <translation>Scheda</translation>
    </message>
    <message>
        <source>it is the plan itself</source>
        <translation>è il piano stesso</translation>
    </message>
    <message>
        <source>Writing the handout…</source>
        <translation>Scrittura della scheda…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Add a board to the plan first.</source>
        <translation>Aggiungi prima una lavagna al piano.</translation>
    </message>
    <message>
        <source>The plan has changes that are not saved. Save them?</source>
        <translation>Il piano ha modifiche non salvate. Salvarle?</translation>
    </message>
    <message>
        <source>Some boards of this plan keep ghosts: what really happened beside the play carried on from it.</source>
        <translation>Alcune lavagne di questo piano conservano dei fantasmi: ciò che è successo davvero, accanto al gioco ripreso da lì.</translation>
    </message>
    <message>
        <source>With ghosts</source>
        <translation>Con i fantasmi</translation>
    </message>
    <message>
        <source>Add from the library…</source>
        <translation>Aggiungi dall’archivio…</translation>
    </message>
</context>
<context>
    <name>kel::PresentWindow</name>
    <message>
        <source>Presenting</source>
        <translation>Presentazione</translation>
    </message>
    <message>
        <source>The plan has no entries   Esc: end</source>
        <translation>Il piano non ha fasi   Esc: fine</translation>
    </message>
    <message>
        <source>%1 / %2   %3   %4   PageDown: next   PageUp: back   Esc: end</source>
        <translation>%1 / %2   %3   %4   PagGiù: avanti   PagSu: indietro   Esc: fine</translation>
    </message>
    <message>
        <source>board</source>
        <translation>lavagna</translation>
    </message>
    <message>
        <source>title card</source>
        <translation>schermata del titolo</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>(untitled)</source>
        <translation>(senza titolo)</translation>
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
        <translation>supera %1 MB, troppo grande per un file delle impostazioni</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>Impossibile leggere «%1»: %2</translation>
    </message>
</context>
<context>
    <name>kel::RecentList</name>
    <message>
        <source>%1 (session plan), %2</source>
        <translation>%1 (piano di seduta), %2</translation>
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
        <translation>Impossibile scrivere «%1»: %2</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>il disco è pieno</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>la quota del disco è esaurita</translation>
    </message>
    <message>
        <source>the file would be larger than this system allows</source>
        <translation>il file supererebbe la dimensione consentita da questo sistema</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>il disco è in sola lettura</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permesso negato</translation>
    </message>
    <message>
        <source>the symbolic links loop (too many levels of symbolic links)</source>
        <translation>i collegamenti simbolici formano un ciclo (troppi livelli di collegamenti simbolici)</translation>
    </message>
    <message>
        <source>there is no such file or folder</source>
        <translation>il file o la cartella non esiste</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>una parte del percorso non è una cartella</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>il nome è troppo lungo</translation>
    </message>
    <message>
        <source>the disk reported an input/output error</source>
        <translation>il disco ha segnalato un errore di input/output</translation>
    </message>
    <message>
        <source>it is a folder, not a regular file</source>
        <translation>è una cartella, non un file normale</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file</source>
        <translation>«%1» non è un file normale</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is read-only</source>
        <translation>«%1» è in sola lettura</translation>
    </message>
    <message>
        <source>no file can be made in its folder</source>
        <translation>nella sua cartella non si può creare nessun file</translation>
    </message>
    <message>
        <source>no file name</source>
        <translation>nessun nome di file</translation>
    </message>
    <message>
        <source>the folder forbids new files and no scratch file can be made in %1: %2</source>
        <translation>la cartella non accetta nuovi file e non si può creare un file temporaneo in %1: %2</translation>
    </message>
    <message>
        <source>the file is not open</source>
        <translation>il file non è aperto</translation>
    </message>
    <message>
        <source>no copy of the old file can be kept in %1: %2</source>
        <translation>non si può conservare una copia del vecchio file in %1: %2</translation>
    </message>
    <message>
        <source>; the file was left as it was</source>
        <translation>; il file è rimasto com’era</translation>
    </message>
    <message>
        <source>; the old file could not be put back either</source>
        <translation>; non è stato possibile nemmeno rimettere al suo posto il vecchio file</translation>
    </message>
</context>
<context>
    <name>kel::StoryPlayer</name>
    <message>
        <source>no pictures to play the board with</source>
        <translation>nessuna immagine con cui riprodurre la lavagna</translation>
    </message>
</context>
<context>
    <name>kel::TFrm_Anim</name>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>Impossibile leggere «%1»: %2</translation>
    </message>
</context>
<context>
    <name>kel::TFrm_Main</name>
    <message>
        <source>The question is in existence</source>
        <translation>Si è verificato un problema</translation>
    </message>
    <message>
        <source>forced termination</source>
        <translation>chiusura forzata</translation>
    </message>
    <message>
        <source>Member</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuale</translation>
    </message>
    <message>
        <source>MainMenu</source>
        <translation>Menu principale</translation>
    </message>
    <message>
        <source>Ver 1.2</source>
        <translation>V. 1.2</translation>
    </message>
    <message>
        <source>Coat Color</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Bianco</translation>
    </message>
    <message>
        <source>Saved boards and session plans (*.%1 *.%2);;Saved boards (*.%1);;Session plans (*.%2);;All files (*)</source>
        <translation>Lavagne salvate e piani di seduta (*.%1 *.%2);;Lavagne salvate (*.%1);;Piani di seduta (*.%2);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation>Menu principale</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a board Kelvaro can open:
%2</source>
        <translation>«%1» non è una lavagna che Kelvaro può aprire:
%2</translation>
    </message>
</context>
<context>
    <name>kel::TFrm_Manual</name>
    <message>
        <source>Run  </source>
        <translation>Corsa  </translation>
    </message>
    <message>
        <source>Kick  </source>
        <translation>Tiro  </translation>
    </message>
    <message>
        <source>Loop  </source>
        <translation>Pallonetto  </translation>
    </message>
    <message>
        <source>Size  </source>
        <translation>Misura  </translation>
    </message>
    <message>
        <source>All Sides  </source>
        <translation>In ogni direzione  </translation>
    </message>
    <message>
        <source>Zoom  </source>
        <translation>Zoom  </translation>
    </message>
    <message>
        <source>Speed  </source>
        <translation>Velocità  </translation>
    </message>
    <message>
        <source>Reset  </source>
        <translation>Ricomincia  </translation>
    </message>
    <message>
        <source>Picture Save  </source>
        <translation>Salva immagine  </translation>
    </message>
    <message>
        <source>Pen  </source>
        <translation>Penna  </translation>
    </message>
    <message>
        <source>Pen Clear  </source>
        <translation>Cancella  </translation>
    </message>
    <message>
        <source>Move  </source>
        <translation>Sposta  </translation>
    </message>
    <message>
        <source>Name Change  </source>
        <translation>Cambia nome  </translation>
    </message>
    <message>
        <source>Players Move  </source>
        <translation>Sposta la squadra  </translation>
    </message>
    <message>
        <source>Name Visible  </source>
        <translation>Mostra i nomi  </translation>
    </message>
    <message>
        <source>Input Member  </source>
        <translation>Inserisci la rosa  </translation>
    </message>
    <message>
        <source>Select System  </source>
        <translation>Scegli il modulo  </translation>
    </message>
    <message>
        <source>The following  is manual of &quot;DrribleShoot&quot;,&quot;3:1&quot;,&quot;5:2&quot;,&quot;3:3&quot;,&quot;Kelvaro1&quot;,&quot;Kelvaro2&quot;.</source>
        <translation>Ecco il manuale di &quot;DrribleShoot&quot;,&quot;3:1&quot;,&quot;5:2&quot;,&quot;3:3&quot;,&quot;Kelvaro1&quot;,&quot;Kelvaro2&quot;.</translation>
    </message>
    <message>
        <source>&quot;Enter&quot;Key</source>
        <translation>Tasto &quot;Invio&quot;</translation>
    </message>
    <message>
        <source>&quot;S&quot;Key</source>
        <translation>Tasto &quot;S&quot;</translation>
    </message>
    <message>
        <source>&quot;P&quot;Key </source>
        <translation>Tasto &quot;P&quot; </translation>
    </message>
    <message>
        <source>&quot;C&quot;Key</source>
        <translation>Tasto &quot;C&quot;</translation>
    </message>
    <message>
        <source>The following  is manual of &quot;Kelvaro1&quot; , &quot;Kelvaro2&quot;.</source>
        <translation>Ecco il manuale di &quot;Kelvaro1&quot; , &quot;Kelvaro2&quot;.</translation>
    </message>
    <message>
        <source>The following  is manual of &quot;Member&quot;.</source>
        <translation>Ecco il manuale del pulsante &quot;Rosa&quot;.</translation>
    </message>
    <message>
        <source>The following  is manual of &quot;System&quot;.</source>
        <translation>Ecco il manuale del pulsante &quot;Modulo&quot;.</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuale</translation>
    </message>
</context>
<context>
    <name>kel::TFrm_Member</name>
    <message>
        <source>Member</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>

The names stay in use until the program ends, but they were not saved.</source>
        <translation>

I nomi restano in uso fino alla chiusura del programma, ma non sono stati salvati.</translation>
    </message>
</context>
<context>
    <name>kel::TFrm_PictureSave</name>
    <message>
        <source>Picture</source>
        <translation>Immagine</translation>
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
        <translation>Modulo</translation>
    </message>
    <message>
        <source>MyTeam</source>
        <translation>La mia squadra</translation>
    </message>
    <message>
        <source>EneTeam</source>
        <translation>Avversari</translation>
    </message>
</context>
<context>
    <name>kel::TimelineBar</name>
    <message>
        <source>Live: F9 plays the board&apos;s story again</source>
        <translation>Dal vivo: F9 rivede lo svolgimento della lavagna</translation>
    </message>
</context>
<context>
    <name>kel::TimelineButtons</name>
    <message>
        <source>Speed (%1)</source>
        <translation>Velocità (%1)</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>drill</source>
        <translation>esercitazione</translation>
    </message>
    <message>
        <source>whole</source>
        <translation>tutto</translation>
    </message>
    <message>
        <source>in–out</source>
        <translation>inizio–fine</translation>
    </message>
    <message>
        <source>off</source>
        <translation>no</translation>
    </message>
</context>
<context>
    <name>kel::designer::DesignerPanel</name>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z)</source>
        <translation>Annulla (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Redo (Ctrl+Shift+Z)</source>
        <translation>Ripeti (Ctrl+Maiusc+Z)</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Specchia</translation>
    </message>
    <message>
        <source>Mirror left and right: the selection, or all</source>
        <translation>Specchia sinistra e destra: la selezione, o tutto</translation>
    </message>
    <message>
        <source>Snap</source>
        <translation>Griglia</translation>
    </message>
    <message>
        <source>Snap to a grid</source>
        <translation>Aggancia a una griglia</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Esegui</translation>
    </message>
    <message>
        <source>Play the drill from this layout (F3)</source>
        <translation>Esegui l’esercitazione da questa disposizione (F3)</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Back to the layout to edit it (F3)</source>
        <translation>Torna alla disposizione per modificarla (F3)</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Modifica…</translation>
    </message>
    <message>
        <source>Duplicate	Ctrl+D</source>
        <translation>Duplica	Ctrl+D</translation>
    </message>
    <message>
        <source>Delete	Del</source>
        <translation>Elimina	Canc</translation>
    </message>
    <message>
        <source>Title of the drill</source>
        <translation>Titolo dell’esercitazione</translation>
    </message>
    <message>
        <source>The drill&apos;s title: the window&apos;s caption and its name in a session plan</source>
        <translation>Il titolo dell’esercitazione: quello della finestra e il suo nome in un piano di seduta</translation>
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
        <translation>Sposta il pallone</translation>
    </message>
    <message>
        <source>Not added</source>
        <translation>Non aggiunto</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>Aggiungi %1</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Sposta</translation>
    </message>
    <message>
        <source>Nudge</source>
        <translation>Sposta di poco</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Specchia</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Reshape</source>
        <translation>Ridimensiona</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Not duplicated</source>
        <translation>Non duplicato</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplica</translation>
    </message>
    <message>
        <source>Not changed</source>
        <translation>Non modificato</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titolo</translation>
    </message>
</context>
<context>
    <name>kel::designer::ItemDialog</name>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numero</translation>
    </message>
    <message>
        <source>Member</source>
        <translation>Giocatore</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Ruolo</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>Dashed</source>
        <translation>Tratteggiata</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Colore</translation>
    </message>
</context>
<context>
    <name>kel::designer::LibraryFields</name>
    <message>
        <source>In the library</source>
        <translation>Nell’archivio</translation>
    </message>
    <message>
        <source>Not said</source>
        <translation>Non indicata</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Coaching points, one a line</source>
        <translation>Punti chiave, uno per riga</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Tema:</translation>
    </message>
    <message>
        <source>Age group:</source>
        <translation>Categoria:</translation>
    </message>
    <message>
        <source>Minutes:</source>
        <translation>Durata:</translation>
    </message>
</context>
<context>
    <name>kel::designer::Palette</name>
    <message>
        <source>Own player</source>
        <translation>Giocatore</translation>
    </message>
    <message>
        <source>Opponent</source>
        <translation>Avversario</translation>
    </message>
    <message>
        <source>Neutral</source>
        <translation>Jolly</translation>
    </message>
    <message>
        <source>Defender: wins</source>
        <translation>Dif.: recupera</translation>
    </message>
    <message>
        <source>Defender: blocks</source>
        <translation>Dif.: blocca</translation>
    </message>
    <message>
        <source>Keeper</source>
        <translation>Portiere</translation>
    </message>
    <message>
        <source>Rival keeper</source>
        <translation>Portiere avv.</translation>
    </message>
    <message>
        <source>Ball</source>
        <translation>Pallone</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>Cono</translation>
    </message>
    <message>
        <source>Pole</source>
        <translation>Paletto</translation>
    </message>
    <message>
        <source>Mini-goal</source>
        <translation>Porticina</translation>
    </message>
    <message>
        <source>Flag</source>
        <translation>Bandierina</translation>
    </message>
    <message>
        <source>Mannequin</source>
        <translation>Sagoma</translation>
    </message>
    <message>
        <source>Ladder</source>
        <translation>Scaletta</translation>
    </message>
    <message>
        <source>Hurdle</source>
        <translation>Ostacolo</translation>
    </message>
    <message>
        <source>Ring</source>
        <translation>Cerchio</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>Zona</translation>
    </message>
    <message>
        <source>Round zone</source>
        <translation>Zona rotonda</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linea</translation>
    </message>
    <message>
        <source>Dashed line</source>
        <translation>Tratteggio</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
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
        <translation>«%1» non è una lavagna che Kelvaro può aprire:
%2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file that can be copied</source>
        <translation>«%1» non è un file che si possa copiare</translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <translation>non si può creare la cartella</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: %2</source>
        <translation>Impossibile leggere «%1»: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be a file&apos;s name</source>
        <translation>«%1» non può essere il nome di un file</translation>
    </message>
    <message>
        <source>There is a file named &quot;%1&quot; already.</source>
        <translation>Esiste già un file di nome «%1».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be renamed.</source>
        <translation>Impossibile rinominare «%1».</translation>
    </message>
    <message>
        <source>the file cannot be found (a broken or looping link?)</source>
        <translation>il file non si trova (un collegamento interrotto o circolare?)</translation>
    </message>
    <message>
        <source>this is not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>the file cannot be read: %1</source>
        <translation>impossibile leggere il file: %1</translation>
    </message>
    <message>
        <source>its opening is longer than Kelvaro reads of it</source>
        <translation>il suo inizio è più lungo di quanto Kelvaro ne legge</translation>
    </message>
    <message>
        <source>this is not a session plan of Kelvaro</source>
        <translation>non è un piano di seduta di Kelvaro</translation>
    </message>
    <message>
        <source>%1 v %2</source>
        <translation>%1 vs %2</translation>
    </message>
    <message>
        <source>Drill</source>
        <translation>Esercitazione</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Lavagna</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Piano</translation>
    </message>
    <message>
        <source>Adults</source>
        <translation>Adulti</translation>
    </message>
    <message>
        <source>U%1</source>
        <translation>U%1</translation>
    </message>
    <message>
        <source>Any number of players</source>
        <translation>Qualsiasi numero di giocatori</translation>
    </message>
    <message>
        <source>Up to 4 players</source>
        <translation>Fino a 4 giocatori</translation>
    </message>
    <message>
        <source>5 to 8 players</source>
        <translation>Da 5 a 8 giocatori</translation>
    </message>
    <message>
        <source>9 to 14 players</source>
        <translation>Da 9 a 14 giocatori</translation>
    </message>
    <message>
        <source>15 players or more</source>
        <translation>15 giocatori o più</translation>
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
        <translation>Illeggibile</translation>
    </message>
    <message>
        <source>Drawing…</source>
        <translation>Disegno in corso…</translation>
    </message>
    <message>
        <source>Starter</source>
        <translation>Inclusa</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Piano</translation>
    </message>
</context>
<context>
    <name>kel::library::LibraryInfoDialog</name>
    <message>
        <source>Category, tags and notes of &quot;%1&quot;</source>
        <translation>Tema, tag e note di «%1»</translation>
    </message>
    <message>
        <source>&amp;Category:</source>
        <translation>&amp;Tema:</translation>
    </message>
    <message>
        <source>No age group</source>
        <translation>Senza categoria</translation>
    </message>
    <message>
        <source>&amp;Age group:</source>
        <translation>&amp;Categoria:</translation>
    </message>
    <message>
        <source>Not said</source>
        <translation>Non indicata</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>&amp;Minutes:</source>
        <translation>&amp;Durata:</translation>
    </message>
    <message>
        <source>Words to find it by, separated by commas</source>
        <translation>Parole per ritrovarla, separate da virgole</translation>
    </message>
    <message>
        <source>&amp;Tags:</source>
        <translation>Ta&amp;g:</translation>
    </message>
    <message>
        <source>One coaching point a line</source>
        <translation>Un punto chiave per riga</translation>
    </message>
    <message>
        <source>Coaching &amp;points:</source>
        <translation>&amp;Punti chiave:</translation>
    </message>
    <message>
        <source>&amp;Notes:</source>
        <translation>&amp;Note:</translation>
    </message>
</context>
<context>
    <name>kel::library::LibraryWindow</name>
    <message>
        <source>&quot;%1&quot; cannot be opened:
%2</source>
        <translation>Impossibile aprire «%1»:
%2</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Esegui</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Rinomina…</translation>
    </message>
    <message>
        <source>Edit category, tags and notes…</source>
        <translation>Modifica tema, tag e note…</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplica</translation>
    </message>
    <message>
        <source>Show the file</source>
        <translation>Mostra il file</translation>
    </message>
    <message>
        <source>Delete (a starter drill stays)</source>
        <translation>Elimina (un’esercitazione inclusa resta)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>New name of &quot;%1&quot;:</source>
        <translation>Nuovo nome di «%1»:</translation>
    </message>
    <message>
        <source>%1 (copy)</source>
        <translation>%1 (copia)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be moved to the trash. Delete it for good?</source>
        <translation>Impossibile spostare «%1» nel cestino. Eliminarlo definitivamente?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be deleted.</source>
        <translation>Impossibile eliminare «%1».</translation>
    </message>
    <message>
        <source>Add a folder to the library</source>
        <translation>Aggiungi una cartella all’archivio</translation>
    </message>
    <message>
        <source>Add from the library</source>
        <translation>Aggiungi dall’archivio</translation>
    </message>
    <message>
        <source>Drill library</source>
        <translation>Archivio esercitazioni</translation>
    </message>
    <message>
        <source>Search: title, category, tag, coaching point</source>
        <translation>Cerca: titolo, tema, tag, punto chiave</translation>
    </message>
    <message>
        <source>Every word you type is looked for in the titles, categories, tags, coaching points and notes (Ctrl+F)</source>
        <translation>Ogni parola che scrivi viene cercata in titoli, temi, tag, punti chiave e note (Ctrl+F)</translation>
    </message>
    <message>
        <source>All categories</source>
        <translation>Tutti i temi</translation>
    </message>
    <message>
        <source>All ages</source>
        <translation>Tutte le categorie</translation>
    </message>
    <message>
        <source>No age group</source>
        <translation>Senza categoria</translation>
    </message>
    <message>
        <source>Drills, boards and plans</source>
        <translation>Esercitazioni, lavagne e piani</translation>
    </message>
    <message>
        <source>Newest first</source>
        <translation>Più recenti prima</translation>
    </message>
    <message>
        <source>By title</source>
        <translation>Per titolo</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Cartelle</translation>
    </message>
    <message>
        <source>Add a folder of your boards and drills to the library, or take one out</source>
        <translation>Aggiungi all’archivio una cartella con le tue lavagne ed esercitazioni, o togline una</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Add folder…</source>
        <translation>Aggiungi cartella…</translation>
    </message>
    <message>
        <source>Take out %1</source>
        <translation>Togli %1</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 elementi</translation>
    </message>
    <message>
        <source>%1 of %2 items</source>
        <translation>%1 elementi su %2</translation>
    </message>
    <message>
        <source>Nothing matches: %1</source>
        <translation>Nessun risultato: %1</translation>
    </message>
    <message>
        <source> (looking for more…)</source>
        <translation> (ricerca in corso…)</translation>
    </message>
</context>
<context>
    <name>kel::plan::PlanDocument</name>
    <message>
        <source>Edit title</source>
        <translation>Modifica il titolo</translation>
    </message>
    <message>
        <source>Edit date</source>
        <translation>Modifica la data</translation>
    </message>
    <message>
        <source>Edit team</source>
        <translation>Modifica la squadra</translation>
    </message>
    <message>
        <source>Edit notes</source>
        <translation>Modifica le note</translation>
    </message>
    <message>
        <source>Move entry</source>
        <translation>Sposta la fase</translation>
    </message>
    <message>
        <source>Edit entry title</source>
        <translation>Modifica il titolo della fase</translation>
    </message>
    <message>
        <source>Edit minutes</source>
        <translation>Modifica i minuti</translation>
    </message>
    <message>
        <source>Edit coaching points</source>
        <translation>Modifica i punti chiave</translation>
    </message>
    <message>
        <source>Move the picture&apos;s moment</source>
        <translation>Sposta il momento dell’immagine</translation>
    </message>
    <message>
        <source>Change the stretch to present</source>
        <translation>Cambia l’intervallo da presentare</translation>
    </message>
    <message>
        <source>Add entry</source>
        <translation>Aggiungi una fase</translation>
    </message>
    <message>
        <source>Remove entry</source>
        <translation>Rimuovi la fase</translation>
    </message>
</context>
<context>
    <name>kel::story::DrillLayout</name>
    <message>
        <source>a player stands outside the pitch</source>
        <translation>un giocatore è fuori dal campo</translation>
    </message>
    <message>
        <source>a player&apos;s number is not from %1 to %2</source>
        <translation>il numero di un giocatore non è tra %1 e %2</translation>
    </message>
    <message>
        <source>a member name is longer than %1 characters</source>
        <translation>il nome di un giocatore supera i %1 caratteri</translation>
    </message>
    <message>
        <source>more than %1 own players</source>
        <translation>più di %1 giocatori della tua squadra</translation>
    </message>
    <message>
        <source>more than %1 opponents</source>
        <translation>più di %1 avversari</translation>
    </message>
    <message>
        <source>more than %1 neutral players</source>
        <translation>più di %1 jolly</translation>
    </message>
    <message>
        <source>more than one keeper of a side</source>
        <translation>più di un portiere per squadra</translation>
    </message>
    <message>
        <source>more than %1 pieces of equipment and marks</source>
        <translation>più di %1 tra attrezzi e segni</translation>
    </message>
    <message>
        <source>a mark&apos;s colour is none of the pen&apos;s</source>
        <translation>il colore di un segno non è uno di quelli della penna</translation>
    </message>
    <message>
        <source>a piece of equipment is outside the pitch</source>
        <translation>un attrezzo è fuori dal campo</translation>
    </message>
    <message>
        <source>a zone is outside the pitch</source>
        <translation>una zona è fuori dal campo</translation>
    </message>
    <message>
        <source>a line is outside the pitch</source>
        <translation>una linea è fuori dal campo</translation>
    </message>
    <message>
        <source>a text is outside the pitch</source>
        <translation>un testo è fuori dal campo</translation>
    </message>
    <message>
        <source>a text&apos;s size is not from %1 to %2</source>
        <translation>la dimensione di un testo non è tra %1 e %2</translation>
    </message>
    <message>
        <source>a text is longer than %1 characters</source>
        <translation>un testo supera i %1 caratteri</translation>
    </message>
    <message>
        <source>the title is longer than %1 characters</source>
        <translation>il titolo supera i %1 caratteri</translation>
    </message>
    <message>
        <source>the ball is outside the pitch</source>
        <translation>il pallone è fuori dal campo</translation>
    </message>
</context>
<context>
    <name>kel::story::Library</name>
    <message>
        <source>No category</source>
        <translation>Nessun tema</translation>
    </message>
    <message>
        <source>Warm-up</source>
        <translation>Riscaldamento</translation>
    </message>
    <message>
        <source>Rondo / possession</source>
        <translation>Rondo / possesso palla</translation>
    </message>
    <message>
        <source>Passing</source>
        <translation>Passaggi</translation>
    </message>
    <message>
        <source>Dribbling</source>
        <translation>Dribbling</translation>
    </message>
    <message>
        <source>Finishing</source>
        <translation>Finalizzazione</translation>
    </message>
    <message>
        <source>Defending</source>
        <translation>Fase difensiva</translation>
    </message>
    <message>
        <source>Small-sided game</source>
        <translation>Partita a campo ridotto</translation>
    </message>
    <message>
        <source>Set piece</source>
        <translation>Palla inattiva</translation>
    </message>
    <message>
        <source>Tactics</source>
        <translation>Tattica</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>Any age</source>
        <translation>Tutte le età</translation>
    </message>
    <message>
        <source>Adults</source>
        <translation>Adulti</translation>
    </message>
</context>
<context>
    <name>kel::story::RecentBoards</name>
    <message>
        <source>Closed boards cannot be kept in &quot;%1&quot;: %2</source>
        <translation>Le lavagne chiuse non possono essere conservate in «%1»: %2</translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <translation>non si può creare la cartella</translation>
    </message>
    <message>
        <source>no free name</source>
        <translation>nessun nome libero</translation>
    </message>
    <message>
        <source>This is not said again until Kelvaro starts anew.</source>
        <translation>Questo messaggio non verrà ripetuto fino al prossimo avvio di Kelvaro.</translation>
    </message>
</context>
<context>
    <name>kel::story::Story</name>
    <message>
        <source>minutes</source>
        <translation>i minuti</translation>
    </message>
    <message>
        <source>the moment</source>
        <translation>il momento</translation>
    </message>
    <message>
        <source>the stretch to present</source>
        <translation>l’intervallo da presentare</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a position (a share of the pitch, 0 to 1)</source>
        <translation>«%1» non è una posizione (una frazione del campo, da 0 a 1)</translation>
    </message>
    <message>
        <source>a position must be 0..1 (a share of the pitch)</source>
        <translation>una posizione deve essere tra 0 e 1 (una frazione del campo)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of the pen&apos;s colours</source>
        <translation>«%1» non è uno dei colori della penna</translation>
    </message>
    <message>
        <source>a player&apos;s number</source>
        <translation>il numero di un giocatore</translation>
    </message>
    <message>
        <source>a defender&apos;s role is win or block</source>
        <translation>il ruolo di un difensore è win o block</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is nothing a drill places</source>
        <translation>«%1» non è un elemento che un’esercitazione possa collocare</translation>
    </message>
    <message>
        <source>pitch comes before anything is placed</source>
        <translation>pitch viene prima di ogni elemento collocato</translation>
    </message>
    <message>
        <source>pitch is full, half, half goal or grass</source>
        <translation>pitch è full, half, half goal o grass</translation>
    </message>
    <message>
        <source>a zone is rect or ellipse</source>
        <translation>una zona è rect o ellipse</translation>
    </message>
    <message>
        <source>a text&apos;s size</source>
        <translation>la dimensione di un testo</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no line of a drill</source>
        <translation>«%1» non è una riga di un’esercitazione</translation>
    </message>
    <message>
        <source>a drill&apos;s layout takes at most %1 lines</source>
        <translation>la disposizione di un’esercitazione occupa al massimo %1 righe</translation>
    </message>
    <message>
        <source>a coordinate</source>
        <translation>una coordinata</translation>
    </message>
    <message>
        <source>a virtual-key code</source>
        <translation>un codice di tasto virtuale</translation>
    </message>
    <message>
        <source>a picture format</source>
        <translation>un formato d’immagine</translation>
    </message>
    <message>
        <source>unknown mouse button &quot;%1&quot;</source>
        <translation>pulsante del mouse sconosciuto «%1»</translation>
    </message>
    <message>
        <source>%1 up or %1 down</source>
        <translation>%1 up o %1 down</translation>
    </message>
    <message>
        <source>a flag</source>
        <translation>un indicatore</translation>
    </message>
    <message>
        <source>a formation</source>
        <translation>un modulo</translation>
    </message>
    <message>
        <source>a board mode</source>
        <translation>una modalità di lavagna</translation>
    </message>
    <message>
        <source>a member count</source>
        <translation>un numero di giocatori</translation>
    </message>
    <message>
        <source>a list length</source>
        <translation>una lunghezza di elenco</translation>
    </message>
    <message>
        <source>the seed</source>
        <translation>il seme</translation>
    </message>
    <message>
        <source>board</source>
        <translation>lavagna</translation>
    </message>
    <message>
        <source>team my or team enemy</source>
        <translation>team my o team enemy</translation>
    </message>
    <message>
        <source>members takes my|enemy, the count read, the list&apos;s length and the names</source>
        <translation>members vuole my|enemy, il numero letto, la lunghezza dell’elenco e i nomi</translation>
    </message>
    <message>
        <source>members my or members enemy</source>
        <translation>members my o members enemy</translation>
    </message>
    <message>
        <source>more names than the list&apos;s length</source>
        <translation>più nomi della lunghezza dell’elenco</translation>
    </message>
    <message>
        <source>more than %1 names</source>
        <translation>più di %1 nomi</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 compare due volte</translation>
    </message>
    <message>
        <source>coat is green or white</source>
        <translation>coat è green o white</translation>
    </message>
    <message>
        <source>flags are 0 or 1</source>
        <translation>gli indicatori sono 0 o 1</translation>
    </message>
    <message>
        <source>open takes a board mode %1</source>
        <translation>open vuole una modalità di lavagna %1</translation>
    </message>
    <message>
        <source>this is not a saved Kelvaro board (it must begin with &quot;%1%2&quot;)</source>
        <translation>questa non è una lavagna di Kelvaro salvata (deve cominciare con «%1%2»)</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>riga %1: %2</translation>
    </message>
    <message>
        <source>\u must be followed by {HEX}</source>
        <translation>\u deve essere seguito da {HEX}</translation>
    </message>
    <message>
        <source>\u{...} takes 1 to 6 hex digits</source>
        <translation>\u{...} vuole da 1 a 6 cifre esadecimali</translation>
    </message>
    <message>
        <source>\u{...} is not a character number</source>
        <translation>\u{...} non è il numero di un carattere</translation>
    </message>
    <message>
        <source>unknown escape \%1 in a quoted name</source>
        <translation>sequenza di escape sconosciuta \%1 in un nome tra virgolette</translation>
    </message>
    <message>
        <source>a quoted name is not closed</source>
        <translation>un nome tra virgolette non è chiuso</translation>
    </message>
    <message>
        <source>a quoted name must be followed by a blank</source>
        <translation>un nome tra virgolette deve essere seguito da uno spazio</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number</source>
        <translation>«%1» non è un numero</translation>
    </message>
    <message>
        <source>%1 must be %2..%3</source>
        <translation>%1: atteso un valore da %2 a %3</translation>
    </message>
    <message>
        <source>%1 takes %2 argument(s)</source>
        <translation>%1 vuole %2 argomento/i</translation>
    </message>
    <message>
        <source>the format version is not a number</source>
        <translation>la versione del formato non è un numero</translation>
    </message>
    <message>
        <source>the %1 was saved by a newer Kelvaro (%2 format %3%4); this one reads format %5</source>
        <translation>questo file (%1) è stato salvato da un Kelvaro più recente (formato %2 %3%4); questa versione legge il formato %5</translation>
    </message>
    <message>
        <source>, Kelvaro %1</source>
        <translation>, Kelvaro %1</translation>
    </message>
    <message>
        <source>unknown %1 format %2</source>
        <translation>formato %1 %2 sconosciuto</translation>
    </message>
    <message>
        <source>plan</source>
        <translation>piano di seduta</translation>
    </message>
    <message>
        <source>the ghost&apos;s input count</source>
        <translation>il numero di azioni del fantasma</translation>
    </message>
    <message>
        <source>the ghost&apos;s length</source>
        <translation>la durata del fantasma</translation>
    </message>
    <message>
        <source>ghost lines need a board of format %1</source>
        <translation>le righe ghost richiedono una lavagna nel formato %1</translation>
    </message>
    <message>
        <source>ghost takes a count and a length, or an input</source>
        <translation>ghost vuole un numero e una durata, o un’azione</translation>
    </message>
    <message>
        <source>a board has one ghost</source>
        <translation>una lavagna ha un solo fantasma</translation>
    </message>
    <message>
        <source>the ghost goes on past a day</source>
        <translation>il fantasma dura più di un giorno</translation>
    </message>
    <message>
        <source>a ghost line before &quot;ghost COUNT LENGTH&quot;</source>
        <translation>una riga del fantasma prima di «ghost COUNT LENGTH»</translation>
    </message>
    <message>
        <source>the ghost goes past its length</source>
        <translation>il fantasma supera la sua durata</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a ghost&apos;s input</source>
        <translation>«%1» non è un’azione del fantasma</translation>
    </message>
    <message>
        <source>the ghost has more than its %1 inputs</source>
        <translation>il fantasma ha più delle sue %1 azioni</translation>
    </message>
    <message>
        <source>the ghost has %1 of its %2 inputs</source>
        <translation>il fantasma ha solo %1 delle sue %2 azioni</translation>
    </message>
    <message>
        <source>the minutes</source>
        <translation>i minuti</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>%1 è vuoto</translation>
    </message>
    <message>
        <source>%1 is longer than %2 characters</source>
        <translation>%1 supera i %2 caratteri</translation>
    </message>
    <message>
        <source>%1 is one line (no line break in it)</source>
        <translation>%1 sta su una sola riga (senza a capo)</translation>
    </message>
    <message>
        <source>category is one of %1</source>
        <translation>category è uno tra %1</translation>
    </message>
    <message>
        <source>age is U%1 to U%2 or adults</source>
        <translation>age va da U%1 a U%2 oppure adults</translation>
    </message>
    <message>
        <source>more than %1 %2 lines</source>
        <translation>più di %1 righe %2</translation>
    </message>
    <message>
        <source>%1 is out of order (category, age, minutes, tag, point, notes, then seed)</source>
        <translation>%1 è fuori posto (category, age, minutes, tag, point, notes, poi seed)</translation>
    </message>
    <message>
        <source>members comes before the library&apos;s lines</source>
        <translation>members viene prima delle righe dell’archivio</translation>
    </message>
</context>
<context>
    <name>kel::story::StoryFile</name>
    <message>
        <source>Saved boards (*.%1);;All files (*)</source>
        <translation>Lavagne salvate (*.%1);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>Impossibile aprire «%1»: %2</translation>
    </message>
    <message>
        <source>it is too large to be %1</source>
        <translation>è troppo grande per essere %1</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>il file non esiste</translation>
    </message>
    <message>
        <source>it is a folder, not a regular file</source>
        <translation>è una cartella, non un file normale</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>it is not UTF-8 text</source>
        <translation>non è testo UTF-8</translation>
    </message>
    <message>
        <source>a saved board</source>
        <translation>una lavagna salvata</translation>
    </message>
</context>
<context>
    <name>kel::video::BoardClip</name>
    <message>
        <source>cancelled</source>
        <translation>annullato</translation>
    </message>
</context>
<context>
    <name>kel::video::EncoderModule</name>
    <message>
        <source>%1: cannot be loaded</source>
        <translation>%1: impossibile caricarlo</translation>
    </message>
    <message>
        <source>%1 is not this program&apos;s video module</source>
        <translation>%1 non è il modulo video di questo programma</translation>
    </message>
    <message>
        <source>%1 belongs to another build of the program (version %2, this one needs %3)</source>
        <translation>%1 appartiene a un’altra build del programma (versione %2, questa richiede la %3)</translation>
    </message>
    <message>
        <source>install the package kelvaro-video</source>
        <translation>installa il pacchetto kelvaro-video</translation>
    </message>
    <message>
        <source>build the program with FFmpeg&apos;s libraries installed (libavcodec, libavformat, libavfilter, libswscale, libavutil: see scripts/packages.txt)</source>
        <translation>compila il programma con le librerie di FFmpeg installate (libavcodec, libavformat, libavfilter, libswscale, libavutil: vedi scripts/packages.txt)</translation>
    </message>
    <message>
        <source>no folder to look in</source>
        <translation>nessuna cartella in cui cercare</translation>
    </message>
    <message>
        <source>%1 is in none of %2</source>
        <translation>%1 non si trova in nessuna di queste cartelle: %2</translation>
    </message>
    <message>
        <source>the video encoder module cannot be loaded: %1; %2</source>
        <translation>il modulo di codifica video non può essere caricato: %1; %2</translation>
    </message>
</context>
<context>
    <name>kel::video::StoryVideo</name>
    <message>
        <source>the story cannot be played: %1</source>
        <translation>lo svolgimento non può essere riprodotto: %1</translation>
    </message>
    <message>
        <source>the story ends before the video&apos;s start</source>
        <translation>lo svolgimento finisce prima dell’inizio del video</translation>
    </message>
    <message>
        <source>the story&apos;s board ended: %1</source>
        <translation>la lavagna dello svolgimento è terminata: %1</translation>
    </message>
</context>
<context>
    <name>kel::video::VideoEncoder</name>
    <message>
        <source>the frame rate is 1 to 100 per second</source>
        <translation>la frequenza dei fotogrammi va da 1 a 100 al secondo</translation>
    </message>
    <message>
        <source>a GIF plays at most %1 frames per second</source>
        <translation>una GIF mostra al massimo %1 fotogrammi al secondo</translation>
    </message>
    <message>
        <source>the video encoder module cannot start (version %1)</source>
        <translation>il modulo di codifica video non può partire (versione %1)</translation>
    </message>
    <message>
        <source>the video is not open</source>
        <translation>il video non è aperto</translation>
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
        <translation>Si sta creando un video; attendi che finisca o annullalo.</translation>
    </message>
    <message>
        <source>Animated GIF (*.gif)</source>
        <translation>GIF animata (*.gif)</translation>
    </message>
    <message>
        <source>MP4 video (*.mp4)</source>
        <translation>Video MP4 (*.mp4)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>Making the video…</source>
        <translation>Creazione del video…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Frame %1 of %2, about %3 left</source>
        <translation>Fotogramma %1 di %2, circa %3 rimanenti</translation>
    </message>
    <message>
        <source>The video cannot be made: %1</source>
        <translation>Il video non può essere creato: %1</translation>
    </message>
</context>
<context>
    <name>kel::video::VideoOptionsDialog</name>
    <message>
        <source>Make a video</source>
        <translation>Crea un video</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>MP4 video</source>
        <translation>Video MP4</translation>
    </message>
    <message>
        <source>Animated GIF</source>
        <translation>GIF animata</translation>
    </message>
    <message>
        <source>Frames per second</source>
        <translation>Fotogrammi al secondo</translation>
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
        <translation>Dimensioni</translation>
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
        <translation>Porzione</translation>
    </message>
    <message>
        <source>From the last Enter to the end</source>
        <translation>Dall’ultimo Invio alla fine</translation>
    </message>
    <message>
        <source>From the last Enter to now</source>
        <translation>Dall’ultimo Invio a ora</translation>
    </message>
    <message>
        <source>The whole story (%1)</source>
        <translation>Tutto lo svolgimento (%1)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The marked stretch, in to out (%1)</source>
        <translation>L’intervallo segnato, dall’inizio alla fine (%1)</translation>
    </message>
    <message>
        <source>Save video…</source>
        <translation>Salva video…</translation>
    </message>
    <message>
        <source>With ghosts: what really happened, see-through</source>
        <translation>Con i fantasmi: ciò che è successo davvero, in trasparenza</translation>
    </message>
</context>
</TS>
