<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>StoryTr</name>
    <message>
        <source>nothing may follow &quot;%1&quot;</source>
        <translation>「%1」の後には何も書けません</translation>
    </message>
    <message>
        <source>the board is never opened</source>
        <translation>ボードが一度も開かれていません</translation>
    </message>
    <message>
        <source>the drill is never played</source>
        <translation>ドリルが一度も始まっていません</translation>
    </message>
    <message>
        <source>a saved board starts with &quot;nosettings&quot;</source>
        <translation>保存したボードは「nosettings」で始まります</translation>
    </message>
    <message>
        <source>nosettings is given twice</source>
        <translation>nosettings が2回書かれています</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not belong before the board is opened</source>
        <translation>「%1」はボードを開く前には書けません</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not belong before the drill&apos;s play</source>
        <translation>「%1」はドリルの開始前には書けません</translation>
    </message>
    <message>
        <source>the story is longer than a day</source>
        <translation>記録が1日より長くなっています</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a command of a saved board</source>
        <translation>「%1」は保存したボードのコマンドではありません</translation>
    </message>
    <message>
        <source>the file is cut short (its last line &quot;%1&quot; is missing)</source>
        <translation>ファイルが途中で切れています（最後の行「%1」がありません）</translation>
    </message>
</context>
<context>
    <name>kel::AboutDialog</name>
    <message>
        <source>About Kelvaro</source>
        <translation>Kelvaro について</translation>
    </message>
    <message>
        <source>&lt;b&gt;Kelvaro %1&lt;/b&gt;</source>
        <translation>&lt;b&gt;Kelvaro %1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Training drills and tactics boards for soccer coaches.</source>
        <translation>サッカー指導者のための練習ドリルと作戦ボード。</translation>
    </message>
    <message>
        <source>Settings file</source>
        <translation>設定ファイル</translation>
    </message>
    <message>
        <source>Recent boards</source>
        <translation>最近のボード</translation>
    </message>
    <message>
        <source>Settings file:</source>
        <translation>設定ファイル:</translation>
    </message>
    <message>
        <source>Recent boards:</source>
        <translation>最近のボード:</translation>
    </message>
</context>
<context>
    <name>kel::BoardCommands</name>
    <message>
        <source>The board&apos;s own key (see its row above)</source>
        <translation>ボード固有のキー（上の行を参照）</translation>
    </message>
    <message>
        <source>Timeline (playing)</source>
        <translation>タイムライン（再生中）</translation>
    </message>
    <message>
        <source>Click or drag along the bar under the board to go to any moment; the buttons beside it go to the start, pause, go to the end and change the speed, mark in and out a stretch and switch the loop: one drill (between two Enter ticks), the whole story or the marked stretch</source>
        <translation>ボードの下のバーをクリックまたはドラッグすると、好きな場面へ移動します。横のボタンで、先頭へ移動、一時停止、末尾へ移動、速度の変更、区間のイン点・アウト点の設定、ループの切り替え（ドリル1本分（Enter の目盛り2つの間）、記録全体、指定した区間）ができます</translation>
    </message>
    <message>
        <source>Playing, paused</source>
        <translation>再生中・一時停止中</translation>
    </message>
    <message>
        <source>P, then draw with the left button: a pen over the frozen moment, not in the story; it starts as you last set the pen on this board (purple freehand on a new one), shown in its chip (F5 colour, F6 kind, Backspace takes back, S saves a picture with it); the strokes go when playing goes on. Other keys and clicks do nothing while playing</source>
        <translation>P を押してから左ボタンで描きます。止めた場面の上に描くペンで、記録には残りません。このボードで最後に設定したペンで始まり（新しいボードでは紫のフリーハンド）、チップに表示されます（F5 で色、F6 で線の種類、Backspace で取り消し、S でペン入りの画像を保存）。再生を続けると線は消えます。再生中は、ほかのキーやクリックは効きません</translation>
    </message>
    <message>
        <source>Live: play the board&apos;s story again from its start. Playing: carry on live from this very moment (paused if paused; the whole story is kept in recent boards, a saved board only watched in its own file)</source>
        <translation>ライブ中：ボードの記録を最初から再生します。再生中：この場面からライブで続けます（一時停止中なら一時停止のまま。記録全体は最近のボードに残ります。保存したボードを見ていただけなら、そのファイルだけに残ります）</translation>
    </message>
    <message>
        <source>While playing: slower / faster (¼×, ½×, 1×, 2×, 4×)</source>
        <translation>再生中：遅く／速く（¼×、½×、1×、2×、4×）</translation>
    </message>
    <message>
        <source>While playing: to the start / to the end</source>
        <translation>再生中：先頭へ／末尾へ</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>ペン</translation>
    </message>
    <message>
        <source>Next pen colour</source>
        <translation>次のペンの色</translation>
    </message>
    <message>
        <source>Next stroke kind</source>
        <translation>次の線の種類</translation>
    </message>
    <message>
        <source>Take back the last stroke</source>
        <translation>最後の線を取り消す</translation>
    </message>
    <message>
        <source>Clear the drawing</source>
        <translation>描画を消去</translation>
    </message>
    <message>
        <source>Save a picture</source>
        <translation>画像を保存</translation>
    </message>
    <message>
        <source>Show toolbar</source>
        <translation>ツールバーを表示</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>Show or hide the toolbar above the board (right-click the toolbar for the same); kept for the next time</source>
        <translation>ボードの上のツールバーを表示／非表示にします（ツールバーを右クリックしても同じです）。次回も同じ状態で開きます</translation>
    </message>
    <message>
        <source>Make a video</source>
        <translation>動画を作成</translation>
    </message>
    <message>
        <source>Make a video (MP4 or animated GIF) of what happened on the board; while playing, of the whole story, from the last Enter, or of the stretch marked on the timeline</source>
        <translation>ボード上の動きを動画（MP4 またはアニメーション GIF）にします。再生中は、記録全体、最後の Enter から、またはタイムラインで指定した区間を動画にします</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>全画面</translation>
    </message>
    <message>
        <source>Full screen on and off</source>
        <translation>全画面のオン／オフ</translation>
    </message>
    <message>
        <source>Keys and mouse</source>
        <translation>キーとマウス</translation>
    </message>
    <message>
        <source>This list of keys (any key or click closes it)</source>
        <translation>このキー一覧（いずれかのキーかクリックで閉じます）</translation>
    </message>
    <message>
        <source>Save the board</source>
        <translation>ボードを保存</translation>
    </message>
    <message>
        <source>Save the board: everything done on it since it opened, to a .kelvaro file</source>
        <translation>ボードを保存：開いてから行ったすべての操作を .kelvaro ファイルに保存します</translation>
    </message>
    <message>
        <source>Jump to the end</source>
        <translation>末尾へジャンプ</translation>
    </message>
    <message>
        <source>While a saved board plays: jump to its end</source>
        <translation>保存したボードの再生中：末尾へジャンプ</translation>
    </message>
    <message>
        <source>Pause / go on</source>
        <translation>一時停止／再開</translation>
    </message>
    <message>
        <source>Pause / go on: the board&apos;s clock stands still (live or playing); select, drag, the pen and the size keys still work, a kick or run starts when it goes on</source>
        <translation>一時停止／再開：ボードの時計が止まります（ライブ中も再生中も）。選択、ドラッグ、ペン、サイズのキーは使えます。キックやランは再開したときに始まります</translation>
    </message>
    <message>
        <source>Play again</source>
        <translation>もう一度再生</translation>
    </message>
    <message>
        <source>Carry on live</source>
        <translation>ライブで続ける</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>遅く</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>速く</translation>
    </message>
    <message>
        <source>To the start</source>
        <translation>先頭へ</translation>
    </message>
    <message>
        <source>Home / End</source>
        <translation>Home / End</translation>
    </message>
    <message>
        <source>To the end</source>
        <translation>末尾へ</translation>
    </message>
    <message>
        <source>Mark in</source>
        <translation>イン点</translation>
    </message>
    <message>
        <source>Mark out</source>
        <translation>アウト点</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>ループ</translation>
    </message>
    <message>
        <source>Save a picture with the pen</source>
        <translation>ペン入りで画像を保存</translation>
    </message>
    <message>
        <source>Ghosts</source>
        <translation>ゴースト</translation>
    </message>
    <message>
        <source>Ctrl+G</source>
        <translation>Ctrl+G</translation>
    </message>
    <message>
        <source>Ghosts on and off: with them on, F9 on a playing board carries on live with what really happened going on beside it, see-through, from that moment (marked on the timeline) to its end; F2 keeps both</source>
        <translation>ゴーストのオン／オフ：オンのとき、再生中のボードで F9 を押すとライブで続け、その横で実際の動きも半透明で最後まで進みます（続けた場面にはタイムラインに印が付きます）。F2 で両方を保存します</translation>
    </message>
</context>
<context>
    <name>kel::BoardKinds</name>
    <message>
        <source>%1 or %2</source>
        <translation>%1 または %2</translation>
    </message>
    <message>
        <source>Training  DribbleShoot</source>
        <translation>トレーニング  DribbleShoot</translation>
    </message>
    <message>
        <source>DribbleShoot</source>
        <translation>DribbleShoot</translation>
    </message>
    <message>
        <source>Dribbling and finishing: two attackers, a slalom of five cones and a keeper in front of the goal. Touch a cone and the keeper rushes out; a ground shot the keeper reaches is &quot;No Good!!&quot;, a goal shows &quot;GOAL!!&quot;.</source>
        <translation>ドリブルとシュート：アタッカー2人、コーン5本のスラローム、ゴール前にキーパー。コーンに触れるとキーパーが飛び出します。キーパーが届くグラウンダーのシュートは「No Good!!」、ゴールすると「GOAL!!」と表示されます。</translation>
    </message>
    <message>
        <source>Training  3 : 1</source>
        <translation>トレーニング  3 : 1</translation>
    </message>
    <message>
        <source>3 : 1</source>
        <translation>3 : 1</translation>
    </message>
    <message>
        <source>Keeping the ball: three attackers pass around one defender, who covers the passing lanes and wins the ball when it comes close.</source>
        <translation>ボールキープ：アタッカー3人が1人のディフェンダーの周りでパスを回します。ディフェンダーはパスコースを切り、ボールが近づくと奪います。</translation>
    </message>
    <message>
        <source>Training  5 : 2</source>
        <translation>トレーニング  5 : 2</translation>
    </message>
    <message>
        <source>5 : 2</source>
        <translation>5 : 2</translation>
    </message>
    <message>
        <source>Keeping the ball against two defenders: one wins the ball, the other blocks it.</source>
        <translation>ディフェンダー2人を相手にボールキープ：1人がボールを奪いに行き、もう1人がパスコースをふさぎます。</translation>
    </message>
    <message>
        <source>Training   3 : 3</source>
        <translation>トレーニング   3 : 3</translation>
    </message>
    <message>
        <source>3 : 3</source>
        <translation>3 : 3</translation>
    </message>
    <message>
        <source>Attacking a goal: three attackers against three defenders and a keeper.</source>
        <translation>ゴールを攻める：アタッカー3人対ディフェンダー3人とキーパー。</translation>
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
        <translation>自チームのフィールドプレーヤー10人とキーパーを、設定したフォーメーションに並べ、メンバー名を付けた作戦ボード。</translation>
    </message>
    <message>
        <source>Kelvaro2</source>
        <translation>Kelvaro2</translation>
    </message>
    <message>
        <source>Tactics board with both teams, each in its formation; your team in blue, the opponents in red.</source>
        <translation>両チームをそれぞれのフォーメーションで並べた作戦ボード。自チームは青、相手チームは赤。</translation>
    </message>
    <message>
        <source>Drill  </source>
        <translation>ドリル  </translation>
    </message>
    <message>
        <source>Drill</source>
        <translation>ドリル</translation>
    </message>
    <message>
        <source>A drill of your own: players, keepers, computer defenders, equipment and marks where you put them, on the pitch you choose; then play it as any board.</source>
        <translation>自分で作るドリル：選んだピッチに、選手、キーパー、コンピューターのディフェンダー、用具、マークを好きな位置に置き、ほかのボードと同じように動かせます。</translation>
    </message>
</context>
<context>
    <name>kel::BoardToolbar</name>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Speed (%1 / %2)</source>
        <translation>速度（%1 / %2）</translation>
    </message>
    <message>
        <source>Save to library…</source>
        <translation>ライブラリに保存…</translation>
    </message>
</context>
<context>
    <name>kel::BoardWindow</name>
    <message>
        <source>Playing is for watching: F9 carries on live from here</source>
        <translation>再生中は見るだけです。F9 でここからライブで続けます</translation>
    </message>
    <message>
        <source>❚❚ Paused   F8: go on   F9: carry on live</source>
        <translation>❚❚ 一時停止   F8: 再開   F9: ライブで続ける</translation>
    </message>
    <message>
        <source>▶ Playing   F8: pause   F9: carry on live</source>
        <translation>▶ 再生中   F8: 一時停止   F9: ライブで続ける</translation>
    </message>
    <message>
        <source>   pen (P)</source>
        <translation>   ペン (P)</translation>
    </message>
    <message>
        <source>❚❚ Paused   F8: go on</source>
        <translation>❚❚ 一時停止   F8: 再開</translation>
    </message>
    <message>
        <source>Carried on live: the whole story is kept in recent boards</source>
        <translation>ライブで続けました。記録全体は最近のボードに残ります</translation>
    </message>
    <message>
        <source>Keys and mouse</source>
        <translation>キーとマウス</translation>
    </message>
    <message>
        <source>%1: keys and mouse</source>
        <translation>%1: キーとマウス</translation>
    </message>
    <message>
        <source>Paused: P turns the pen on, F9 carries on live</source>
        <translation>一時停止中：P でペンをオン、F9 でライブで続けます</translation>
    </message>
    <message>
        <source>Pictures (*.bmp *.jpg *.jpeg);;All files (*)</source>
        <translation>画像 (*.bmp *.jpg *.jpeg);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Going to %1…</source>
        <translation>%1 へ移動中…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Ghosts on: F9 carries on live beside what really happened</source>
        <translation>ゴースト オン：F9 で、実際の動きと並べてライブで続けます</translation>
    </message>
    <message>
        <source>Ghosts off</source>
        <translation>ゴースト オフ</translation>
    </message>
    <message>
        <source>Edit: F3 plays the drill</source>
        <translation>編集中：F3 でドリルを開始</translation>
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
        <translation>使い方: kelvaro [FILE.kelvaro | FILE.kelvaroplan]
サッカー指導者のための作戦ボードと練習ドリルのプログラムです。
FILE.kelvaro      保存したボード：開いて再生します
FILE.kelvaroplan  練習計画：計画ウィンドウで開きます
                  （拡張子を外して名前を変えたファイルは
                  最初の行で見分けます）
ほかの引数は無視され、メインメニューだけが開きます。
Kelvaro はユーザーとディスプレイごとに1つだけ動きます。もう一度
起動すると、ファイルを動いている Kelvaro に渡し（開いている
ボードやダイアログが閉じてから開かれます）、終了します。ファイルが
なければ、動いているメインメニューを前面に出します。
--help            この説明を表示します
--version         バージョンを表示します
kelvaro(1) を参照してください。
</translation>
    </message>
    <message>
        <source>kelvaro: the running Kelvaro does not answer
</source>
        <translation>kelvaro: 起動中の Kelvaro が応答しません
</translation>
    </message>
</context>
<context>
    <name>kel::FileDialogs</name>
    <message>
        <source>Folder</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>Special file</source>
        <translation>特殊ファイル</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
</context>
<context>
    <name>kel::Handout</name>
    <message>
        <source>Training session</source>
        <translation>トレーニング</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>日付: %1</translation>
    </message>
    <message>
        <source>Team: %1</source>
        <translation>チーム: %1</translation>
    </message>
    <message>
        <source>Total: %1 min</source>
        <translation>合計: %1 分</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 分</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>%1 / %2 ページ</translation>
    </message>
    <message>
        <source>the handout cannot be drawn on this device</source>
        <translation>このデバイスには配布資料を描画できません</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>キャンセルされました</translation>
    </message>
</context>
<context>
    <name>kel::KeyHelp</name>
    <message>
        <source>Click a player</source>
        <translation>選手をクリック</translation>
    </message>
    <message>
        <source>Select it (on the tactics boards you can also drag it)</source>
        <translation>選手を選択します（作戦ボードではドラッグもできます）</translation>
    </message>
    <message>
        <source>Right-click the pitch</source>
        <translation>ピッチを右クリック</translation>
    </message>
    <message>
        <source>The selected player runs there (in 3 : 1 and 5 : 2 the defenders start playing)</source>
        <translation>選択した選手がそこへ走ります（3 : 1 と 5 : 2 ではディフェンダーが動き出します）</translation>
    </message>
    <message>
        <source>Left-click the pitch</source>
        <translation>ピッチを左クリック</translation>
    </message>
    <message>
        <source>The player at the ball kicks it there</source>
        <translation>ボールを持っている選手がそこへ蹴ります</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>Lob the ball to the last point clicked</source>
        <translation>最後にクリックした地点へ浮き球を蹴ります</translation>
    </message>
    <message>
        <source>1 … 9 (main row)</source>
        <translation>1 … 9（テンキー以外）</translation>
    </message>
    <message>
        <source>Ball speed for the next kick: 1 slow … 9 fast</source>
        <translation>次のキックのボールの速さ：1 遅い … 9 速い</translation>
    </message>
    <message>
        <source>Mouse wheel</source>
        <translation>マウスホイール</translation>
    </message>
    <message>
        <source>Zoom in and out about the last point clicked (wherever the pointer is, an open name list too)</source>
        <translation>最後にクリックした地点を中心に拡大・縮小します（ポインターの位置に関係なく、名前の一覧が開いていても）</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>矢印キー</translation>
    </message>
    <message>
        <source>Move the pitch</source>
        <translation>ピッチを動かします</translation>
    </message>
    <message>
        <source>+ / −</source>
        <translation>+ / −</translation>
    </message>
    <message>
        <source>All players bigger / smaller</source>
        <translation>全選手を大きく／小さく</translation>
    </message>
    <message>
        <source>, / .</source>
        <translation>, / .</translation>
    </message>
    <message>
        <source>Ball smaller / bigger</source>
        <translation>ボールを小さく／大きく</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Start the drill again (everything back to its place)</source>
        <translation>ドリルをやり直します（すべて元の位置に戻ります）</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>Pen on/off: with the pen on, hold the left button and draw (purple); the pen keeps its colour and kind, shown in a chip at the window&apos;s bottom left</source>
        <translation>ペンのオン／オフ：ペンがオンのとき、左ボタンを押したまま描きます（紫）。ペンの色と種類はそのまま保たれ、ウィンドウ左下のチップに表示されます</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>With the pen on: next pen colour: purple, red, blue, yellow, white, black</source>
        <translation>ペンがオンのとき：次のペンの色（紫、赤、青、黄、白、黒）</translation>
    </message>
    <message>
        <source>F6</source>
        <translation>F6</translation>
    </message>
    <message>
        <source>With the pen on: next stroke kind: freehand; arrow (a pass: press, drag, release; the head lands where you let go); dashed arrow (a run). An arrow starts wherever you press, on a player or the ball too: it never kicks or selects</source>
        <translation>ペンがオンのとき：次の線の種類。フリーハンド、矢印（パス：押してドラッグし、離した位置が矢印の先になります）、破線の矢印（ラン）。矢印は押した位置から始まります。選手やボールの上から描いても、キックや選択にはなりません</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>Take back the last pen stroke (again and again, pen on or off)</source>
        <translation>最後のペンの線を取り消します（何度でも。ペンのオン／オフに関係なく）</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Clear the drawing; the pen is purple freehand again</source>
        <translation>描画を消去します。ペンは紫のフリーハンドに戻ります</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Save the board as a picture</source>
        <translation>ボードを画像として保存します</translation>
    </message>
    <message>
        <source>E / R / D / X</source>
        <translation>E / R / D / X</translation>
    </message>
    <message>
        <source>Move your whole team left / right / up / down</source>
        <translation>自チーム全体を左／右／上／下へ動かします</translation>
    </message>
    <message>
        <source>Q / W / A / Z</source>
        <translation>Q / W / A / Z</translation>
    </message>
    <message>
        <source>Move the opposing team left / right / up / down</source>
        <translation>相手チームを左／右／上／下へ動かします</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Show or hide your names</source>
        <translation>自チームの名前を表示／非表示</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Show or hide the opponents&apos; names</source>
        <translation>相手チームの名前を表示／非表示</translation>
    </message>
    <message>
        <source>M / N</source>
        <translation>M / N</translation>
    </message>
    <message>
        <source>Names smaller / larger</source>
        <translation>名前を小さく／大きく</translation>
    </message>
    <message>
        <source>Double-click a name</source>
        <translation>名前をダブルクリック</translation>
    </message>
    <message>
        <source>Choose another member for that player from the list (double-click the name in the list; a list too long for its box scrolls with its scroll bar)</source>
        <translation>その選手に別のメンバーを一覧から選びます（一覧の名前をダブルクリック。枠に収まらない一覧はスクロールバーでスクロールします）</translation>
    </message>
    <message>
        <source>Drag the window&apos;s edge</source>
        <translation>ウィンドウの端をドラッグ</translation>
    </message>
    <message>
        <source>Make the board bigger or smaller (it keeps its shape)</source>
        <translation>ボードを拡大・縮小します（縦横比は保たれます）</translation>
    </message>
    <message>
        <source>Member</source>
        <translation>メンバー</translation>
    </message>
    <message>
        <source>Edit both team names and up to forty member names per team.</source>
        <translation>両チームのチーム名と、1チーム40人までのメンバー名を編集します。</translation>
    </message>
    <message>
        <source>System</source>
        <translation>システム</translation>
    </message>
    <message>
        <source>Choose each team&apos;s formation (ten formations: 4-4-2 flat, diamond and box, 4-3-3, 3-5-2, three kinds of 4-5-1, 3-4-3, 4-4-2 with three holding midfielders).</source>
        <translation>各チームのフォーメーションを選びます（10種類：4-4-2 のフラット・ダイヤモンド・ボックス、4-3-3、3-5-2、3種類の 4-5-1、3-4-3、ボランチ3人の 4-4-2）。</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>マニュアル</translation>
    </message>
    <message>
        <source>The illustrated manual (several can be open at once).</source>
        <translation>図解マニュアル（同時にいくつでも開けます）。</translation>
    </message>
    <message>
        <source>Coat Color</source>
        <translation>ピッチの色</translation>
    </message>
    <message>
        <source>The pitch colour (Green or White) of the next board.</source>
        <translation>次に開くボードのピッチの色（緑または白）。</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>Open a saved board (a .kelvaro file) or a session plan (a .kelvaroplan file); dropping one on the menu opens it too.</source>
        <translation>保存したボード（.kelvaro ファイル）または練習計画（.kelvaroplan ファイル）を開きます。メニューにドロップしても開けます。</translation>
    </message>
    <message>
        <source>Session plans: several boards in one plan with minutes and coaching points, a printable handout (PDF) and presenting on a projector (PageDown / PageUp step, Esc ends).</source>
        <translation>練習計画：複数のボードを時間（分）とコーチングポイント付きで1つの計画にまとめ、印刷用の配布資料（PDF）を作り、プロジェクターでプレゼンします（PageDown / PageUp で進む・戻る、Esc で終了）。</translation>
    </message>
    <message>
        <source>Ctrl+O / Ctrl+Q</source>
        <translation>Ctrl+O / Ctrl+Q</translation>
    </message>
    <message>
        <source>Open, as F3 does / quit Kelvaro; the menu bar above holds every command of this window.</source>
        <translation>F3 と同じく開く／Kelvaro を終了。上のメニューバーに、このウィンドウのすべてのコマンドがあります。</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>This list (any key or click closes it).</source>
        <translation>この一覧（いずれかのキーかクリックで閉じます）。</translation>
    </message>
    <message>
        <source>The drill library: every drill, board and plan you made and the starter drills, with pictures, search and filters.</source>
        <translation>ドリルライブラリ：自分で作ったドリル・ボード・計画と付属ドリルのすべてを、画像付きで一覧し、検索・絞り込みできます。</translation>
    </message>
</context>
<context>
    <name>kel::LibrarySave</name>
    <message>
        <source>Cannot make the library folder &quot;%1&quot;.</source>
        <translation>ライブラリのフォルダー「%1」を作成できません。</translation>
    </message>
</context>
<context>
    <name>kel::LibrarySaveDialog</name>
    <message>
        <source>Save to library</source>
        <translation>ライブラリに保存</translation>
    </message>
    <message>
        <source>Not said</source>
        <translation>指定なし</translation>
    </message>
    <message>
        <source> min</source>
        <translation> 分</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>タイトル:</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>分類:</translation>
    </message>
    <message>
        <source>Age group:</source>
        <translation>年代:</translation>
    </message>
    <message>
        <source>Minutes:</source>
        <translation>時間（分）:</translation>
    </message>
</context>
<context>
    <name>kel::MainMenuBar</name>
    <message>
        <source>No recent boards or plans</source>
        <translation>最近のボード・計画はありません</translation>
    </message>
    <message>
        <source>The boards you close and the plans you open show here</source>
        <translation>閉じたボードと開いた計画がここに表示されます</translation>
    </message>
    <message>
        <source>&amp;Clear list</source>
        <translation>一覧を消去(&amp;C)</translation>
    </message>
    <message>
        <source>Empty this list; the boards and plans stay where they are</source>
        <translation>この一覧を空にします。ボードと計画のファイルはそのまま残ります</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>開く(&amp;O)…</translation>
    </message>
    <message>
        <source>Open a saved board or a session plan</source>
        <translation>保存したボードまたは練習計画を開きます</translation>
    </message>
    <message>
        <source>Open &amp;recent</source>
        <translation>最近使ったファイル(&amp;R)</translation>
    </message>
    <message>
        <source>The boards and plans opened last, newest first</source>
        <translation>最近開いたボードと計画（新しい順）</translation>
    </message>
    <message>
        <source>&amp;Session plans…</source>
        <translation>練習計画(&amp;S)…</translation>
    </message>
    <message>
        <source>Plan a session: boards with minutes and coaching points, a handout, presenting</source>
        <translation>トレーニングを計画します：時間とコーチングポイント付きのボード、配布資料、プレゼン</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>終了(&amp;Q)</translation>
    </message>
    <message>
        <source>End Kelvaro</source>
        <translation>Kelvaro を終了します</translation>
    </message>
    <message>
        <source>&amp;Boards</source>
        <translation>ボード(&amp;B)</translation>
    </message>
    <message>
        <source>New &amp;drill…</source>
        <translation>新しいドリル(&amp;D)…</translation>
    </message>
    <message>
        <source>Design a drill of your own: players, keepers, defenders, equipment and marks where you put them; then play it</source>
        <translation>自分のドリルを作ります：選手、キーパー、ディフェンダー、用具、マークを好きな位置に置いて動かします</translation>
    </message>
    <message>
        <source>&amp;Team</source>
        <translation>チーム(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Member…</source>
        <translation>メンバー(&amp;M)…</translation>
    </message>
    <message>
        <source>Edit the team names and member names</source>
        <translation>チーム名とメンバー名を編集します</translation>
    </message>
    <message>
        <source>&amp;System…</source>
        <translation>システム(&amp;S)…</translation>
    </message>
    <message>
        <source>Choose each team&apos;s formation</source>
        <translation>各チームのフォーメーションを選びます</translation>
    </message>
    <message>
        <source>&amp;Pitch colour</source>
        <translation>ピッチの色(&amp;P)</translation>
    </message>
    <message>
        <source>The pitch colour of the next board</source>
        <translation>次に開くボードのピッチの色</translation>
    </message>
    <message>
        <source>&amp;Green</source>
        <translation>緑(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;White</source>
        <translation>白(&amp;W)</translation>
    </message>
    <message>
        <source>A green pitch</source>
        <translation>緑のピッチ</translation>
    </message>
    <message>
        <source>A white pitch</source>
        <translation>白のピッチ</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Keys and mouse</source>
        <translation>キーとマウス(&amp;K)</translation>
    </message>
    <message>
        <source>What the buttons and keys of this window do</source>
        <translation>このウィンドウのボタンとキーの働き</translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <translation>マニュアル(&amp;M)</translation>
    </message>
    <message>
        <source>The illustrated manual</source>
        <translation>図解マニュアル</translation>
    </message>
    <message>
        <source>&amp;About Kelvaro</source>
        <translation>Kelvaro について(&amp;A)</translation>
    </message>
    <message>
        <source>The version, and where Kelvaro keeps your settings and recent boards</source>
        <translation>バージョンと、Kelvaro が設定と最近のボードを保存している場所</translation>
    </message>
    <message>
        <source>&amp;Library…</source>
        <translation>ライブラリ(&amp;L)…</translation>
    </message>
    <message>
        <source>Every drill, board and plan you made and the starter drills, with pictures, search and filters</source>
        <translation>自分で作ったドリル・ボード・計画と付属ドリルのすべて（画像付き、検索・絞り込みができます）</translation>
    </message>
</context>
<context>
    <name>kel::MainStart</name>
    <message>
        <source>Not Found &quot;Kelvaro.ini&quot;</source>
        <translation>「Kelvaro.ini」が見つかりません</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>「%1」を読み込めません：%2</translation>
    </message>
</context>
<context>
    <name>kel::PenStrokes</name>
    <message>
        <source>arrow</source>
        <translation>矢印</translation>
    </message>
    <message>
        <source>dashed arrow</source>
        <translation>破線の矢印</translation>
    </message>
    <message>
        <source>freehand</source>
        <translation>フリーハンド</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>紫</translation>
    </message>
    <message>
        <source>red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>青</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>黄</translation>
    </message>
    <message>
        <source>white</source>
        <translation>白</translation>
    </message>
    <message>
        <source>black</source>
        <translation>黒</translation>
    </message>
</context>
<context>
    <name>kel::PictureAt</name>
    <message>
        <source>cancelled</source>
        <translation>キャンセルされました</translation>
    </message>
</context>
<context>
    <name>kel::PictureWriter</name>
    <message>
        <source>the picture is empty</source>
        <translation>画像が空です</translation>
    </message>
    <message>
        <source>the picture is too large for a BMP file</source>
        <translation>画像が大きすぎて BMP ファイルにできません</translation>
    </message>
</context>
<context>
    <name>kel::Plan</name>
    <message>
        <source>%1 is longer than %2 characters</source>
        <translation>%1 が %2 文字を超えています</translation>
    </message>
    <message>
        <source>this is not a Kelvaro session plan (it must begin with &quot;%1%2&quot;)</source>
        <translation>Kelvaro の練習計画ではありません（「%1%2」で始まる必要があります）</translation>
    </message>
    <message>
        <source>nothing may follow &quot;%1&quot;</source>
        <translation>「%1」の後には何も書けません</translation>
    </message>
    <message>
        <source>the file is cut short (its last line &quot;%1&quot; is missing)</source>
        <translation>ファイルが途中で切れています（最後の行「%1」がありません）</translation>
    </message>
    <message>
        <source>entry %1 has no board (its lines begin with &quot;%2&quot;)</source>
        <translation>項目 %1 にボードがありません（ボードの行は「%2」で始まります）</translation>
    </message>
    <message>
        <source>the board of entry %1: %2</source>
        <translation>項目 %1 のボード：%2</translation>
    </message>
    <message>
        <source>the moment %1 ms is after the end of the board&apos;s story (%2 ms)</source>
        <translation>%1 ms の場面がボードの記録の終わり（%2 ms）より後です</translation>
    </message>
    <message>
        <source>the stretch to present goes past the end of the board&apos;s story (%1 ms)</source>
        <translation>プレゼンする区間がボードの記録の終わり（%1 ms）を超えています</translation>
    </message>
    <message>
        <source>the stretch to present ends before it starts</source>
        <translation>プレゼンする区間の終わりが始まりより前です</translation>
    </message>
    <message>
        <source>the boards of the plan play longer than a day in all (%1 ms up to entry %2)</source>
        <translation>計画のボードの再生時間が合計で1日を超えています（項目 %2 までで %1 ms）</translation>
    </message>
    <message>
        <source>a board&apos;s line before the first entry</source>
        <translation>最初の項目より前にボードの行があります</translation>
    </message>
    <message>
        <source>entry %1 has a second board</source>
        <translation>項目 %1 に2つ目のボードがあります</translation>
    </message>
    <message>
        <source>a board&apos;s line begins with &quot;%1&quot;</source>
        <translation>ボードの行が「%1」で始まっています</translation>
    </message>
    <message>
        <source>%1 belongs before the first entry</source>
        <translation>%1 は最初の項目より前に書きます</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 が2回書かれています</translation>
    </message>
    <message>
        <source>a plan holds at most %1 entries</source>
        <translation>1つの計画に入る項目は %1 個までです</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a line of a plan&apos;s head</source>
        <translation>「%1」は計画の先頭部分の行ではありません</translation>
    </message>
    <message>
        <source>%1 is given twice in entry %2</source>
        <translation>項目 %2 で %1 が2回書かれています</translation>
    </message>
    <message>
        <source>%1 belongs before the entry&apos;s board</source>
        <translation>%1 は項目のボードより前に書きます</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a line of a plan</source>
        <translation>「%1」は計画の行ではありません</translation>
    </message>
</context>
<context>
    <name>kel::PlanFile</name>
    <message>
        <source>Session plans (*.%1);;All files (*)</source>
        <translation>練習計画 (*.%1);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>a session plan</source>
        <translation>練習計画</translation>
    </message>
</context>
<context>
    <name>kel::PlanReading</name>
    <message>
        <source>Reading the plan…</source>
        <translation>計画を読み込み中…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>kel::PlanWindow</name>
    <message>
        <source>e.g. Tuesday: pressing in the middle third</source>
        <translation>例：火曜日 ミドルサードでのプレッシング</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>チーム</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>メモ</translation>
    </message>
    <message>
        <source>New board</source>
        <translation>新しいボード</translation>
    </message>
    <message>
        <source>Add saved board…</source>
        <translation>保存したボードを追加…</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上へ</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下へ</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <source> min</source>
        <translation> 分</translation>
    </message>
    <message>
        <source>Coaching points, one a line</source>
        <translation>コーチングポイント（1行に1つ）</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>項目</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>時間（分）</translation>
    </message>
    <message>
        <source>Coaching points</source>
        <translation>コーチングポイント</translation>
    </message>
    <message>
        <source>Picture at</source>
        <translation>画像の場面</translation>
    </message>
    <message>
        <source>Present from</source>
        <translation>プレゼン開始</translation>
    </message>
    <message>
        <source>Present to</source>
        <translation>プレゼン終了</translation>
    </message>
    <message>
        <source>Open…</source>
        <translation>開く…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>名前を付けて保存…</translation>
    </message>
    <message>
        <source>Handout PDF…</source>
        <translation>配布資料 PDF…</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>印刷…</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>プレゼン</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>No printer is set up; save the handout as a PDF instead</source>
        <translation>プリンターが設定されていません。配布資料を PDF で保存してください</translation>
    </message>
    <message>
        <source>%1 (%2 × %3)</source>
        <translation>%1 (%2 × %3)</translation>
    </message>
    <message>
        <source>The screen to present on</source>
        <translation>プレゼンに使う画面</translation>
    </message>
    <message>
        <source>%1 to %2: the first input to the end</source>
        <translation>%1～%2：最初の操作から最後まで</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1～%2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a session plan Kelvaro can open:
%2</source>
        <translation>「%1」は Kelvaro で開ける練習計画ではありません：
%2</translation>
    </message>
    <message>
        <source>Session plan</source>
        <translation>練習計画</translation>
    </message>
    <message>
        <source>New plan</source>
        <translation>新しい計画</translation>
    </message>
    <message>
        <source>Session plan: %1%2</source>
        <translation>練習計画：%1%2</translation>
    </message>
    <message>
        <source>1 entry</source>
        <translation>1 項目</translation>
    </message>
    <message>
        <source>%1 entries</source>
        <translation>%1 項目</translation>
    </message>
    <message>
        <source>, total %1 min</source>
        <translation>、合計 %1 分</translation>
    </message>
    <message>
        <source>the end (%1)</source>
        <translation>最後（%1）</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>%1. %2
%3 min</source>
        <translation>%1. %2
%3 分</translation>
    </message>
    <message>
        <source>Drawing…</source>
        <translation>描画中…</translation>
    </message>
    <message>
        <source>This is not a board Kelvaro can open:
%1</source>
        <translation>Kelvaro で開けるボードではありません：
%1</translation>
    </message>
    <message>
        <source>A plan holds at most %1 entries.</source>
        <translation>1つの計画に入る項目は %1 個までです。</translation>
    </message>
    <message>
        <source>The boards of a plan play at most a day in all; with this one they would play %1 hours.</source>
        <translation>計画のボードの再生時間は合計で1日までです。このボードを加えると %1 時間になります。</translation>
    </message>
    <message>
        <source>session</source>
        <translation>トレーニング</translation>
    </message>
    <message>
        <source>handout</source>
        <translation>配布資料</translation>
    </message>
    <message>
        <source>PDF files (*.pdf);;All files (*)</source>
        <translation>PDF ファイル (*.pdf);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Handout</source>
        <translation>配布資料</translation>
    </message>
    <message>
        <source>it is the plan itself</source>
        <translation>計画ファイルそのものです</translation>
    </message>
    <message>
        <source>Writing the handout…</source>
        <translation>配布資料を作成中…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Add a board to the plan first.</source>
        <translation>先に計画にボードを追加してください。</translation>
    </message>
    <message>
        <source>The plan has changes that are not saved. Save them?</source>
        <translation>計画に保存していない変更があります。保存しますか？</translation>
    </message>
    <message>
        <source>Some boards of this plan keep ghosts: what really happened beside the play carried on from it.</source>
        <translation>この計画には、ゴースト（そこからライブで続けたプレーの横に映る、実際の動き）が残っているボードがあります。</translation>
    </message>
    <message>
        <source>With ghosts</source>
        <translation>ゴーストを含める</translation>
    </message>
    <message>
        <source>Add from the library…</source>
        <translation>ライブラリから追加…</translation>
    </message>
</context>
<context>
    <name>kel::PresentWindow</name>
    <message>
        <source>Presenting</source>
        <translation>プレゼン中</translation>
    </message>
    <message>
        <source>The plan has no entries   Esc: end</source>
        <translation>計画に項目がありません   Esc: 終了</translation>
    </message>
    <message>
        <source>%1 / %2   %3   %4   PageDown: next   PageUp: back   Esc: end</source>
        <translation>%1 / %2   %3   %4   PageDown: 次へ   PageUp: 戻る   Esc: 終了</translation>
    </message>
    <message>
        <source>board</source>
        <translation>ボード</translation>
    </message>
    <message>
        <source>title card</source>
        <translation>タイトル画面</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>(untitled)</source>
        <translation>（無題）</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 分</translation>
    </message>
</context>
<context>
    <name>kel::ProfileFile</name>
    <message>
        <source>it is larger than %1 MB, too large to be a settings file</source>
        <translation>%1 MB を超えており、設定ファイルとしては大きすぎます</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>「%1」を読み込めません：%2</translation>
    </message>
</context>
<context>
    <name>kel::RecentList</name>
    <message>
        <source>%1 (session plan), %2</source>
        <translation>%1（練習計画）、%2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1、%2</translation>
    </message>
</context>
<context>
    <name>kel::SafeSave</name>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>「%1」に書き込めません：%2</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>ディスクがいっぱいです</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>ディスクの割り当て容量を使い切りました</translation>
    </message>
    <message>
        <source>the file would be larger than this system allows</source>
        <translation>ファイルがこのシステムで扱える大きさを超えます</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>ディスクが読み取り専用です</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>アクセスが拒否されました</translation>
    </message>
    <message>
        <source>the symbolic links loop (too many levels of symbolic links)</source>
        <translation>シンボリックリンクがループしています（シンボリックリンクの階層が多すぎます）</translation>
    </message>
    <message>
        <source>there is no such file or folder</source>
        <translation>そのようなファイルまたはフォルダーはありません</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>パスの一部がフォルダーではありません</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>名前が長すぎます</translation>
    </message>
    <message>
        <source>the disk reported an input/output error</source>
        <translation>ディスクが入出力エラーを報告しました</translation>
    </message>
    <message>
        <source>it is a folder, not a regular file</source>
        <translation>通常のファイルではなくフォルダーです</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file</source>
        <translation>「%1」は通常のファイルではありません</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is read-only</source>
        <translation>「%1」は読み取り専用です</translation>
    </message>
    <message>
        <source>no file can be made in its folder</source>
        <translation>そのフォルダーにファイルを作成できません</translation>
    </message>
    <message>
        <source>no file name</source>
        <translation>ファイル名がありません</translation>
    </message>
    <message>
        <source>the folder forbids new files and no scratch file can be made in %1: %2</source>
        <translation>フォルダーに新しいファイルを作れず、%1 に一時ファイルも作成できません：%2</translation>
    </message>
    <message>
        <source>the file is not open</source>
        <translation>ファイルが開かれていません</translation>
    </message>
    <message>
        <source>no copy of the old file can be kept in %1: %2</source>
        <translation>%1 に元のファイルのコピーを残せません：%2</translation>
    </message>
    <message>
        <source>; the file was left as it was</source>
        <translation>。ファイルは元のまま残してあります</translation>
    </message>
    <message>
        <source>; the old file could not be put back either</source>
        <translation>。元のファイルも元に戻せませんでした</translation>
    </message>
</context>
<context>
    <name>kel::StoryPlayer</name>
    <message>
        <source>no pictures to play the board with</source>
        <translation>ボードを再生するための画像がありません</translation>
    </message>
</context>
<context>
    <name>kel::TFrm_Anim</name>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>「%1」を読み込めません：%2</translation>
    </message>
</context>
<context>
    <name>kel::TFrm_Main</name>
    <message>
        <source>The question is in existence</source>
        <translation>問題が発生しました</translation>
    </message>
    <message>
        <source>forced termination</source>
        <translation>強制終了します</translation>
    </message>
    <message>
        <source>Member</source>
        <translation>メンバー</translation>
    </message>
    <message>
        <source>System</source>
        <translation>システム</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>マニュアル</translation>
    </message>
    <message>
        <source>MainMenu</source>
        <translation>メインメニュー</translation>
    </message>
    <message>
        <source>Ver 1.2</source>
        <translation>Ver 1.2</translation>
    </message>
    <message>
        <source>Coat Color</source>
        <translation>ピッチの色</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白</translation>
    </message>
    <message>
        <source>Saved boards and session plans (*.%1 *.%2);;Saved boards (*.%1);;Session plans (*.%2);;All files (*)</source>
        <translation>保存したボードと練習計画 (*.%1 *.%2);;保存したボード (*.%1);;練習計画 (*.%2);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation>メインメニュー</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a board Kelvaro can open:
%2</source>
        <translation>「%1」は Kelvaro で開けるボードではありません：
%2</translation>
    </message>
</context>
<context>
    <name>kel::TFrm_Manual</name>
    <message>
        <source>Run  </source>
        <translation>ラン  </translation>
    </message>
    <message>
        <source>Kick  </source>
        <translation>キック  </translation>
    </message>
    <message>
        <source>Loop  </source>
        <translation>ループ  </translation>
    </message>
    <message>
        <source>Size  </source>
        <translation>サイズ  </translation>
    </message>
    <message>
        <source>All Sides  </source>
        <translation>上下左右  </translation>
    </message>
    <message>
        <source>Zoom  </source>
        <translation>ズーム  </translation>
    </message>
    <message>
        <source>Speed  </source>
        <translation>スピード  </translation>
    </message>
    <message>
        <source>Reset  </source>
        <translation>リセット  </translation>
    </message>
    <message>
        <source>Picture Save  </source>
        <translation>画像保存  </translation>
    </message>
    <message>
        <source>Pen  </source>
        <translation>ペン  </translation>
    </message>
    <message>
        <source>Pen Clear  </source>
        <translation>ペン消去  </translation>
    </message>
    <message>
        <source>Move  </source>
        <translation>移動  </translation>
    </message>
    <message>
        <source>Name Change  </source>
        <translation>名前の変更  </translation>
    </message>
    <message>
        <source>Players Move  </source>
        <translation>チームの移動  </translation>
    </message>
    <message>
        <source>Name Visible  </source>
        <translation>名前の表示  </translation>
    </message>
    <message>
        <source>Input Member  </source>
        <translation>メンバー入力  </translation>
    </message>
    <message>
        <source>Select System  </source>
        <translation>システム選択  </translation>
    </message>
    <message>
        <source>The following  is manual of &quot;DrribleShoot&quot;,&quot;3:1&quot;,&quot;5:2&quot;,&quot;3:3&quot;,&quot;Kelvaro1&quot;,&quot;Kelvaro2&quot;.</source>
        <translation>以下は「DrribleShoot」「3:1」「5:2」「3:3」「Kelvaro1」「Kelvaro2」のマニュアルです。</translation>
    </message>
    <message>
        <source>&quot;Enter&quot;Key</source>
        <translation>「Enter」キー</translation>
    </message>
    <message>
        <source>&quot;S&quot;Key</source>
        <translation>「S」キー</translation>
    </message>
    <message>
        <source>&quot;P&quot;Key </source>
        <translation>「P」キー </translation>
    </message>
    <message>
        <source>&quot;C&quot;Key</source>
        <translation>「C」キー</translation>
    </message>
    <message>
        <source>The following  is manual of &quot;Kelvaro1&quot; , &quot;Kelvaro2&quot;.</source>
        <translation>以下は「Kelvaro1」「Kelvaro2」のマニュアルです。</translation>
    </message>
    <message>
        <source>The following  is manual of &quot;Member&quot;.</source>
        <translation>以下は「メンバー」のマニュアルです。</translation>
    </message>
    <message>
        <source>The following  is manual of &quot;System&quot;.</source>
        <translation>以下は「システム」のマニュアルです。</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>マニュアル</translation>
    </message>
</context>
<context>
    <name>kel::TFrm_Member</name>
    <message>
        <source>Member</source>
        <translation>メンバー</translation>
    </message>
    <message>
        <source>

The names stay in use until the program ends, but they were not saved.</source>
        <translation>

名前はプログラムを終了するまで使えますが、保存はされていません。</translation>
    </message>
</context>
<context>
    <name>kel::TFrm_PictureSave</name>
    <message>
        <source>Picture</source>
        <translation>画像</translation>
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
        <translation>システム</translation>
    </message>
    <message>
        <source>MyTeam</source>
        <translation>自チーム</translation>
    </message>
    <message>
        <source>EneTeam</source>
        <translation>相手チーム</translation>
    </message>
</context>
<context>
    <name>kel::TimelineBar</name>
    <message>
        <source>Live: F9 plays the board&apos;s story again</source>
        <translation>ライブ中：F9 でボードの記録を再生します</translation>
    </message>
</context>
<context>
    <name>kel::TimelineButtons</name>
    <message>
        <source>Speed (%1)</source>
        <translation>速度（%1）</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>drill</source>
        <translation>ドリル</translation>
    </message>
    <message>
        <source>whole</source>
        <translation>全体</translation>
    </message>
    <message>
        <source>in–out</source>
        <translation>区間</translation>
    </message>
    <message>
        <source>off</source>
        <translation>オフ</translation>
    </message>
</context>
<context>
    <name>kel::designer::DesignerPanel</name>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z)</source>
        <translation>元に戻す (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <source>Redo (Ctrl+Shift+Z)</source>
        <translation>やり直し (Ctrl+Shift+Z)</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>反転</translation>
    </message>
    <message>
        <source>Mirror left and right: the selection, or all</source>
        <translation>左右反転：選択したもの、またはすべて</translation>
    </message>
    <message>
        <source>Snap</source>
        <translation>スナップ</translation>
    </message>
    <message>
        <source>Snap to a grid</source>
        <translation>グリッドに合わせる</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Play the drill from this layout (F3)</source>
        <translation>この配置からドリルを始めます (F3)</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Back to the layout to edit it (F3)</source>
        <translation>配置に戻って編集します (F3)</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>編集…</translation>
    </message>
    <message>
        <source>Duplicate	Ctrl+D</source>
        <translation>複製	Ctrl+D</translation>
    </message>
    <message>
        <source>Delete	Del</source>
        <translation>削除	Del</translation>
    </message>
    <message>
        <source>Title of the drill</source>
        <translation>ドリルのタイトル</translation>
    </message>
    <message>
        <source>The drill&apos;s title: the window&apos;s caption and its name in a session plan</source>
        <translation>ドリルのタイトル：ウィンドウのタイトルバーと、練習計画での名前になります</translation>
    </message>
</context>
<context>
    <name>kel::designer::DrillEditor</name>
    <message>
        <source>%1: %2.</source>
        <translation>%1：%2。</translation>
    </message>
    <message>
        <source>Move the ball</source>
        <translation>ボールを移動</translation>
    </message>
    <message>
        <source>Not added</source>
        <translation>追加できません</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>%1を追加</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>Nudge</source>
        <translation>少し移動</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>反転</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Reshape</source>
        <translation>形を変更</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Not duplicated</source>
        <translation>複製できません</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Not changed</source>
        <translation>変更できません</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
</context>
<context>
    <name>kel::designer::ItemDialog</name>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>背番号</translation>
    </message>
    <message>
        <source>Member</source>
        <translation>メンバー</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>役割</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>形</translation>
    </message>
    <message>
        <source>Dashed</source>
        <translation>破線</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>色</translation>
    </message>
</context>
<context>
    <name>kel::designer::LibraryFields</name>
    <message>
        <source>In the library</source>
        <translation>ライブラリ情報</translation>
    </message>
    <message>
        <source>Not said</source>
        <translation>指定なし</translation>
    </message>
    <message>
        <source> min</source>
        <translation> 分</translation>
    </message>
    <message>
        <source>Coaching points, one a line</source>
        <translation>コーチングポイント（1行に1つ）</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>分類:</translation>
    </message>
    <message>
        <source>Age group:</source>
        <translation>年代:</translation>
    </message>
    <message>
        <source>Minutes:</source>
        <translation>時間（分）:</translation>
    </message>
</context>
<context>
    <name>kel::designer::Palette</name>
    <message>
        <source>Own player</source>
        <translation>味方</translation>
    </message>
    <message>
        <source>Opponent</source>
        <translation>相手</translation>
    </message>
    <message>
        <source>Neutral</source>
        <translation>フリーマン</translation>
    </message>
    <message>
        <source>Defender: wins</source>
        <translation>DF：奪う</translation>
    </message>
    <message>
        <source>Defender: blocks</source>
        <translation>DF：ふさぐ</translation>
    </message>
    <message>
        <source>Keeper</source>
        <translation>キーパー</translation>
    </message>
    <message>
        <source>Rival keeper</source>
        <translation>相手キーパー</translation>
    </message>
    <message>
        <source>Ball</source>
        <translation>ボール</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>コーン</translation>
    </message>
    <message>
        <source>Pole</source>
        <translation>ポール</translation>
    </message>
    <message>
        <source>Mini-goal</source>
        <translation>ミニゴール</translation>
    </message>
    <message>
        <source>Flag</source>
        <translation>フラッグ</translation>
    </message>
    <message>
        <source>Mannequin</source>
        <translation>ダミー人形</translation>
    </message>
    <message>
        <source>Ladder</source>
        <translation>ラダー</translation>
    </message>
    <message>
        <source>Hurdle</source>
        <translation>ハードル</translation>
    </message>
    <message>
        <source>Ring</source>
        <translation>リング</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>ゾーン</translation>
    </message>
    <message>
        <source>Round zone</source>
        <translation>円形ゾーン</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>ライン</translation>
    </message>
    <message>
        <source>Dashed line</source>
        <translation>破線</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Zone A</source>
        <translation>ゾーン A</translation>
    </message>
</context>
<context>
    <name>kel::library::Library</name>
    <message>
        <source>&quot;%1&quot; is not a board Kelvaro can open:
%2</source>
        <translation>「%1」は Kelvaro で開けるボードではありません：
%2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file that can be copied</source>
        <translation>「%1」はコピーできるファイルではありません</translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <translation>フォルダーを作成できません</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: %2</source>
        <translation>「%1」を読み込めません：%2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be a file&apos;s name</source>
        <translation>「%1」はファイル名に使えません</translation>
    </message>
    <message>
        <source>There is a file named &quot;%1&quot; already.</source>
        <translation>「%1」という名前のファイルがすでにあります。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be renamed.</source>
        <translation>「%1」の名前を変更できません。</translation>
    </message>
    <message>
        <source>the file cannot be found (a broken or looping link?)</source>
        <translation>ファイルが見つかりません（リンクが切れているか、循環していませんか？）</translation>
    </message>
    <message>
        <source>this is not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>the file cannot be read: %1</source>
        <translation>ファイルを読み込めません：%1</translation>
    </message>
    <message>
        <source>its opening is longer than Kelvaro reads of it</source>
        <translation>冒頭部分が、Kelvaro が読み取る長さを超えています</translation>
    </message>
    <message>
        <source>this is not a session plan of Kelvaro</source>
        <translation>Kelvaro の練習計画ではありません</translation>
    </message>
    <message>
        <source>%1 v %2</source>
        <translation>%1対%2</translation>
    </message>
    <message>
        <source>Drill</source>
        <translation>ドリル</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>ボード</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>計画</translation>
    </message>
    <message>
        <source>Adults</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>U%1</source>
        <translation>U%1</translation>
    </message>
    <message>
        <source>Any number of players</source>
        <translation>すべての人数</translation>
    </message>
    <message>
        <source>Up to 4 players</source>
        <translation>4人まで</translation>
    </message>
    <message>
        <source>5 to 8 players</source>
        <translation>5～8人</translation>
    </message>
    <message>
        <source>9 to 14 players</source>
        <translation>9～14人</translation>
    </message>
    <message>
        <source>15 players or more</source>
        <translation>15人以上</translation>
    </message>
</context>
<context>
    <name>kel::library::LibraryCard</name>
    <message>
        <source>%1 min</source>
        <translation>%1 分</translation>
    </message>
    <message>
        <source>Cannot be read</source>
        <translation>読み込めません</translation>
    </message>
    <message>
        <source>Drawing…</source>
        <translation>描画中…</translation>
    </message>
    <message>
        <source>Starter</source>
        <translation>付属</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>計画</translation>
    </message>
</context>
<context>
    <name>kel::library::LibraryInfoDialog</name>
    <message>
        <source>Category, tags and notes of &quot;%1&quot;</source>
        <translation>「%1」の分類・タグ・メモ</translation>
    </message>
    <message>
        <source>&amp;Category:</source>
        <translation>分類(&amp;C):</translation>
    </message>
    <message>
        <source>No age group</source>
        <translation>年代なし</translation>
    </message>
    <message>
        <source>&amp;Age group:</source>
        <translation>年代(&amp;A):</translation>
    </message>
    <message>
        <source>Not said</source>
        <translation>指定なし</translation>
    </message>
    <message>
        <source> min</source>
        <translation> 分</translation>
    </message>
    <message>
        <source>&amp;Minutes:</source>
        <translation>時間（分）(&amp;M):</translation>
    </message>
    <message>
        <source>Words to find it by, separated by commas</source>
        <translation>検索に使う言葉（カンマ区切り）</translation>
    </message>
    <message>
        <source>&amp;Tags:</source>
        <translation>タグ(&amp;T):</translation>
    </message>
    <message>
        <source>One coaching point a line</source>
        <translation>コーチングポイント（1行に1つ）</translation>
    </message>
    <message>
        <source>Coaching &amp;points:</source>
        <translation>コーチングポイント(&amp;P):</translation>
    </message>
    <message>
        <source>&amp;Notes:</source>
        <translation>メモ(&amp;N):</translation>
    </message>
</context>
<context>
    <name>kel::library::LibraryWindow</name>
    <message>
        <source>&quot;%1&quot; cannot be opened:
%2</source>
        <translation>「%1」を開けません：
%2</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>名前の変更…</translation>
    </message>
    <message>
        <source>Edit category, tags and notes…</source>
        <translation>分類・タグ・メモの編集…</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Show the file</source>
        <translation>ファイルの場所を表示</translation>
    </message>
    <message>
        <source>Delete (a starter drill stays)</source>
        <translation>削除（付属ドリルは削除できません）</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前の変更</translation>
    </message>
    <message>
        <source>New name of &quot;%1&quot;:</source>
        <translation>「%1」の新しい名前:</translation>
    </message>
    <message>
        <source>%1 (copy)</source>
        <translation>%1（コピー）</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be moved to the trash. Delete it for good?</source>
        <translation>「%1」をごみ箱に移動できません。完全に削除しますか？</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be deleted.</source>
        <translation>「%1」を削除できません。</translation>
    </message>
    <message>
        <source>Add a folder to the library</source>
        <translation>ライブラリにフォルダーを追加</translation>
    </message>
    <message>
        <source>Add from the library</source>
        <translation>ライブラリから追加</translation>
    </message>
    <message>
        <source>Drill library</source>
        <translation>ドリルライブラリ</translation>
    </message>
    <message>
        <source>Search: title, category, tag, coaching point</source>
        <translation>検索：タイトル、分類、タグ、コーチングポイント</translation>
    </message>
    <message>
        <source>Every word you type is looked for in the titles, categories, tags, coaching points and notes (Ctrl+F)</source>
        <translation>入力した言葉をすべて、タイトル・分類・タグ・コーチングポイント・メモから探します (Ctrl+F)</translation>
    </message>
    <message>
        <source>All categories</source>
        <translation>すべての分類</translation>
    </message>
    <message>
        <source>All ages</source>
        <translation>すべての年代</translation>
    </message>
    <message>
        <source>No age group</source>
        <translation>年代なし</translation>
    </message>
    <message>
        <source>Drills, boards and plans</source>
        <translation>ドリル・ボード・計画</translation>
    </message>
    <message>
        <source>Newest first</source>
        <translation>新しい順</translation>
    </message>
    <message>
        <source>By title</source>
        <translation>タイトル順</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>Add a folder of your boards and drills to the library, or take one out</source>
        <translation>ボードやドリルを保存したフォルダーをライブラリに追加します。ライブラリから外すこともできます</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Add folder…</source>
        <translation>フォルダーを追加…</translation>
    </message>
    <message>
        <source>Take out %1</source>
        <translation>%1 を外す</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 件</translation>
    </message>
    <message>
        <source>%1 of %2 items</source>
        <translation>%2 件中 %1 件</translation>
    </message>
    <message>
        <source>Nothing matches: %1</source>
        <translation>該当なし：%1</translation>
    </message>
    <message>
        <source> (looking for more…)</source>
        <translation> (さらに検索中…)</translation>
    </message>
</context>
<context>
    <name>kel::plan::PlanDocument</name>
    <message>
        <source>Edit title</source>
        <translation>タイトルの編集</translation>
    </message>
    <message>
        <source>Edit date</source>
        <translation>日付の編集</translation>
    </message>
    <message>
        <source>Edit team</source>
        <translation>チームの編集</translation>
    </message>
    <message>
        <source>Edit notes</source>
        <translation>メモの編集</translation>
    </message>
    <message>
        <source>Move entry</source>
        <translation>項目の移動</translation>
    </message>
    <message>
        <source>Edit entry title</source>
        <translation>項目タイトルの編集</translation>
    </message>
    <message>
        <source>Edit minutes</source>
        <translation>時間の編集</translation>
    </message>
    <message>
        <source>Edit coaching points</source>
        <translation>コーチングポイントの編集</translation>
    </message>
    <message>
        <source>Move the picture&apos;s moment</source>
        <translation>画像の場面の移動</translation>
    </message>
    <message>
        <source>Change the stretch to present</source>
        <translation>プレゼン区間の変更</translation>
    </message>
    <message>
        <source>Add entry</source>
        <translation>項目の追加</translation>
    </message>
    <message>
        <source>Remove entry</source>
        <translation>項目の削除</translation>
    </message>
</context>
<context>
    <name>kel::story::DrillLayout</name>
    <message>
        <source>a player stands outside the pitch</source>
        <translation>選手がピッチの外にいます</translation>
    </message>
    <message>
        <source>a player&apos;s number is not from %1 to %2</source>
        <translation>背番号が %1～%2 の範囲にありません</translation>
    </message>
    <message>
        <source>a member name is longer than %1 characters</source>
        <translation>メンバー名が %1 文字を超えています</translation>
    </message>
    <message>
        <source>more than %1 own players</source>
        <translation>味方が %1 人を超えています</translation>
    </message>
    <message>
        <source>more than %1 opponents</source>
        <translation>相手が %1 人を超えています</translation>
    </message>
    <message>
        <source>more than %1 neutral players</source>
        <translation>フリーマンが %1 人を超えています</translation>
    </message>
    <message>
        <source>more than one keeper of a side</source>
        <translation>1チームにキーパーが2人以上います</translation>
    </message>
    <message>
        <source>more than %1 pieces of equipment and marks</source>
        <translation>用具とマークが %1 個を超えています</translation>
    </message>
    <message>
        <source>a mark&apos;s colour is none of the pen&apos;s</source>
        <translation>マークの色がペンの色のどれでもありません</translation>
    </message>
    <message>
        <source>a piece of equipment is outside the pitch</source>
        <translation>用具がピッチの外にあります</translation>
    </message>
    <message>
        <source>a zone is outside the pitch</source>
        <translation>ゾーンがピッチの外にあります</translation>
    </message>
    <message>
        <source>a line is outside the pitch</source>
        <translation>ラインがピッチの外にあります</translation>
    </message>
    <message>
        <source>a text is outside the pitch</source>
        <translation>テキストがピッチの外にあります</translation>
    </message>
    <message>
        <source>a text&apos;s size is not from %1 to %2</source>
        <translation>テキストのサイズが %1～%2 の範囲にありません</translation>
    </message>
    <message>
        <source>a text is longer than %1 characters</source>
        <translation>テキストが %1 文字を超えています</translation>
    </message>
    <message>
        <source>the title is longer than %1 characters</source>
        <translation>タイトルが %1 文字を超えています</translation>
    </message>
    <message>
        <source>the ball is outside the pitch</source>
        <translation>ボールがピッチの外にあります</translation>
    </message>
</context>
<context>
    <name>kel::story::Library</name>
    <message>
        <source>No category</source>
        <translation>分類なし</translation>
    </message>
    <message>
        <source>Warm-up</source>
        <translation>ウォーミングアップ</translation>
    </message>
    <message>
        <source>Rondo / possession</source>
        <translation>ロンド／ポゼッション</translation>
    </message>
    <message>
        <source>Passing</source>
        <translation>パス</translation>
    </message>
    <message>
        <source>Dribbling</source>
        <translation>ドリブル</translation>
    </message>
    <message>
        <source>Finishing</source>
        <translation>シュート</translation>
    </message>
    <message>
        <source>Defending</source>
        <translation>守備</translation>
    </message>
    <message>
        <source>Small-sided game</source>
        <translation>スモールサイドゲーム</translation>
    </message>
    <message>
        <source>Set piece</source>
        <translation>セットプレー</translation>
    </message>
    <message>
        <source>Tactics</source>
        <translation>戦術</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>Any age</source>
        <translation>全年代</translation>
    </message>
    <message>
        <source>Adults</source>
        <translation>一般</translation>
    </message>
</context>
<context>
    <name>kel::story::RecentBoards</name>
    <message>
        <source>Closed boards cannot be kept in &quot;%1&quot;: %2</source>
        <translation>閉じたボードを「%1」に残せません：%2</translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <translation>フォルダーを作成できません</translation>
    </message>
    <message>
        <source>no free name</source>
        <translation>空いている名前がありません</translation>
    </message>
    <message>
        <source>This is not said again until Kelvaro starts anew.</source>
        <translation>このメッセージは Kelvaro を起動し直すまで表示されません。</translation>
    </message>
</context>
<context>
    <name>kel::story::Story</name>
    <message>
        <source>minutes</source>
        <translation>時間（分）</translation>
    </message>
    <message>
        <source>the moment</source>
        <translation>場面</translation>
    </message>
    <message>
        <source>the stretch to present</source>
        <translation>プレゼンする区間</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a position (a share of the pitch, 0 to 1)</source>
        <translation>「%1」は位置ではありません（ピッチに対する割合、0～1）</translation>
    </message>
    <message>
        <source>a position must be 0..1 (a share of the pitch)</source>
        <translation>位置は 0..1 で指定します（ピッチに対する割合）</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of the pen&apos;s colours</source>
        <translation>「%1」はペンの色ではありません</translation>
    </message>
    <message>
        <source>a player&apos;s number</source>
        <translation>背番号</translation>
    </message>
    <message>
        <source>a defender&apos;s role is win or block</source>
        <translation>ディフェンダーの役割は win または block です</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is nothing a drill places</source>
        <translation>「%1」はドリルに置けるものではありません</translation>
    </message>
    <message>
        <source>pitch comes before anything is placed</source>
        <translation>pitch は何かを置く前に書きます</translation>
    </message>
    <message>
        <source>pitch is full, half, half goal or grass</source>
        <translation>pitch は full、half、half goal、grass のいずれかです</translation>
    </message>
    <message>
        <source>a zone is rect or ellipse</source>
        <translation>ゾーンは rect または ellipse です</translation>
    </message>
    <message>
        <source>a text&apos;s size</source>
        <translation>テキストのサイズ</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no line of a drill</source>
        <translation>「%1」はドリルの行ではありません</translation>
    </message>
    <message>
        <source>a drill&apos;s layout takes at most %1 lines</source>
        <translation>ドリルの配置は %1 行までです</translation>
    </message>
    <message>
        <source>a coordinate</source>
        <translation>座標</translation>
    </message>
    <message>
        <source>a virtual-key code</source>
        <translation>仮想キーコード</translation>
    </message>
    <message>
        <source>a picture format</source>
        <translation>画像形式</translation>
    </message>
    <message>
        <source>unknown mouse button &quot;%1&quot;</source>
        <translation>不明なマウスボタン「%1」</translation>
    </message>
    <message>
        <source>%1 up or %1 down</source>
        <translation>%1 up または %1 down</translation>
    </message>
    <message>
        <source>a flag</source>
        <translation>フラグ</translation>
    </message>
    <message>
        <source>a formation</source>
        <translation>フォーメーション</translation>
    </message>
    <message>
        <source>a board mode</source>
        <translation>ボードモード</translation>
    </message>
    <message>
        <source>a member count</source>
        <translation>メンバー数</translation>
    </message>
    <message>
        <source>a list length</source>
        <translation>一覧の長さ</translation>
    </message>
    <message>
        <source>the seed</source>
        <translation>シード値</translation>
    </message>
    <message>
        <source>board</source>
        <translation>ボード</translation>
    </message>
    <message>
        <source>team my or team enemy</source>
        <translation>team my または team enemy</translation>
    </message>
    <message>
        <source>members takes my|enemy, the count read, the list&apos;s length and the names</source>
        <translation>members には my|enemy、読み込んだ数、一覧の長さ、名前を書きます</translation>
    </message>
    <message>
        <source>members my or members enemy</source>
        <translation>members my または members enemy</translation>
    </message>
    <message>
        <source>more names than the list&apos;s length</source>
        <translation>名前が一覧の長さより多くあります</translation>
    </message>
    <message>
        <source>more than %1 names</source>
        <translation>名前が %1 個を超えています</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 が2回書かれています</translation>
    </message>
    <message>
        <source>coat is green or white</source>
        <translation>coat は green または white です</translation>
    </message>
    <message>
        <source>flags are 0 or 1</source>
        <translation>flags は 0 または 1 です</translation>
    </message>
    <message>
        <source>open takes a board mode %1</source>
        <translation>open にはボードモード %1 を指定します</translation>
    </message>
    <message>
        <source>this is not a saved Kelvaro board (it must begin with &quot;%1%2&quot;)</source>
        <translation>Kelvaro の保存したボードではありません（「%1%2」で始まる必要があります）</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>%1 行目：%2</translation>
    </message>
    <message>
        <source>\u must be followed by {HEX}</source>
        <translation>\u の後には {HEX} が必要です</translation>
    </message>
    <message>
        <source>\u{...} takes 1 to 6 hex digits</source>
        <translation>\u{...} には16進数を1～6桁書きます</translation>
    </message>
    <message>
        <source>\u{...} is not a character number</source>
        <translation>\u{...} は文字番号ではありません</translation>
    </message>
    <message>
        <source>unknown escape \%1 in a quoted name</source>
        <translation>引用符で囲んだ名前に不明なエスケープ \%1 があります</translation>
    </message>
    <message>
        <source>a quoted name is not closed</source>
        <translation>引用符で囲んだ名前が閉じられていません</translation>
    </message>
    <message>
        <source>a quoted name must be followed by a blank</source>
        <translation>引用符で囲んだ名前の後には空白が必要です</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number</source>
        <translation>「%1」は数値ではありません</translation>
    </message>
    <message>
        <source>%1 must be %2..%3</source>
        <translation>%1 は %2..%3 の範囲で指定します</translation>
    </message>
    <message>
        <source>%1 takes %2 argument(s)</source>
        <translation>%1 には引数が %2 個必要です</translation>
    </message>
    <message>
        <source>the format version is not a number</source>
        <translation>形式のバージョンが数値ではありません</translation>
    </message>
    <message>
        <source>the %1 was saved by a newer Kelvaro (%2 format %3%4); this one reads format %5</source>
        <translation>この%1は新しい Kelvaro で保存されています（%2 形式 %3%4）。この Kelvaro が読めるのは形式 %5 です</translation>
    </message>
    <message>
        <source>, Kelvaro %1</source>
        <translation>、Kelvaro %1</translation>
    </message>
    <message>
        <source>unknown %1 format %2</source>
        <translation>不明な %1 形式 %2</translation>
    </message>
    <message>
        <source>plan</source>
        <translation>練習計画</translation>
    </message>
    <message>
        <source>the ghost&apos;s input count</source>
        <translation>ゴーストの入力数</translation>
    </message>
    <message>
        <source>the ghost&apos;s length</source>
        <translation>ゴーストの長さ</translation>
    </message>
    <message>
        <source>ghost lines need a board of format %1</source>
        <translation>ghost 行を書けるのは形式 %1 以降のボードです</translation>
    </message>
    <message>
        <source>ghost takes a count and a length, or an input</source>
        <translation>ghost には数と長さ、または入力を書きます</translation>
    </message>
    <message>
        <source>a board has one ghost</source>
        <translation>ゴーストはボード1つにつき1つです</translation>
    </message>
    <message>
        <source>the ghost goes on past a day</source>
        <translation>ゴーストが1日を超えて続いています</translation>
    </message>
    <message>
        <source>a ghost line before &quot;ghost COUNT LENGTH&quot;</source>
        <translation>「ghost COUNT LENGTH」より前に ghost 行があります</translation>
    </message>
    <message>
        <source>the ghost goes past its length</source>
        <translation>ゴーストが指定の長さを超えています</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a ghost&apos;s input</source>
        <translation>「%1」はゴーストの入力ではありません</translation>
    </message>
    <message>
        <source>the ghost has more than its %1 inputs</source>
        <translation>ゴーストの入力が指定の %1 個を超えています</translation>
    </message>
    <message>
        <source>the ghost has %1 of its %2 inputs</source>
        <translation>ゴーストの入力が %2 個のうち %1 個しかありません</translation>
    </message>
    <message>
        <source>the minutes</source>
        <translation>時間（分）</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>%1 が空です</translation>
    </message>
    <message>
        <source>%1 is longer than %2 characters</source>
        <translation>%1 が %2 文字を超えています</translation>
    </message>
    <message>
        <source>%1 is one line (no line break in it)</source>
        <translation>%1 は1行で書きます（改行は入れられません）</translation>
    </message>
    <message>
        <source>category is one of %1</source>
        <translation>category は %1 のいずれかです</translation>
    </message>
    <message>
        <source>age is U%1 to U%2 or adults</source>
        <translation>age は U%1～U%2 または adults です</translation>
    </message>
    <message>
        <source>more than %1 %2 lines</source>
        <translation>%2 行が %1 個を超えています</translation>
    </message>
    <message>
        <source>%1 is out of order (category, age, minutes, tag, point, notes, then seed)</source>
        <translation>%1 の順番が違います（category、age、minutes、tag、point、notes、seed の順に書きます）</translation>
    </message>
    <message>
        <source>members comes before the library&apos;s lines</source>
        <translation>members はライブラリの行より前に書きます</translation>
    </message>
</context>
<context>
    <name>kel::story::StoryFile</name>
    <message>
        <source>Saved boards (*.%1);;All files (*)</source>
        <translation>保存したボード (*.%1);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>「%1」を開けません：%2</translation>
    </message>
    <message>
        <source>it is too large to be %1</source>
        <translation>%1としては大きすぎます</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>そのようなファイルはありません</translation>
    </message>
    <message>
        <source>it is a folder, not a regular file</source>
        <translation>通常のファイルではなくフォルダーです</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>it is not UTF-8 text</source>
        <translation>UTF-8 のテキストではありません</translation>
    </message>
    <message>
        <source>a saved board</source>
        <translation>保存したボード</translation>
    </message>
</context>
<context>
    <name>kel::video::BoardClip</name>
    <message>
        <source>cancelled</source>
        <translation>キャンセルされました</translation>
    </message>
</context>
<context>
    <name>kel::video::EncoderModule</name>
    <message>
        <source>%1: cannot be loaded</source>
        <translation>%1: 読み込めません</translation>
    </message>
    <message>
        <source>%1 is not this program&apos;s video module</source>
        <translation>%1 はこのプログラムの動画モジュールではありません</translation>
    </message>
    <message>
        <source>%1 belongs to another build of the program (version %2, this one needs %3)</source>
        <translation>%1 は別のビルドのものです（バージョン %2、このプログラムには %3 が必要です）</translation>
    </message>
    <message>
        <source>install the package kelvaro-video</source>
        <translation>kelvaro-video パッケージをインストールしてください</translation>
    </message>
    <message>
        <source>build the program with FFmpeg&apos;s libraries installed (libavcodec, libavformat, libavfilter, libswscale, libavutil: see scripts/packages.txt)</source>
        <translation>FFmpeg のライブラリ（libavcodec、libavformat、libavfilter、libswscale、libavutil：scripts/packages.txt を参照）をインストールしてからプログラムをビルドしてください</translation>
    </message>
    <message>
        <source>no folder to look in</source>
        <translation>探すフォルダーがありません</translation>
    </message>
    <message>
        <source>%1 is in none of %2</source>
        <translation>%1 は %2 のどこにもありません</translation>
    </message>
    <message>
        <source>the video encoder module cannot be loaded: %1; %2</source>
        <translation>動画エンコーダーモジュールを読み込めません：%1。%2</translation>
    </message>
</context>
<context>
    <name>kel::video::StoryVideo</name>
    <message>
        <source>the story cannot be played: %1</source>
        <translation>記録を再生できません：%1</translation>
    </message>
    <message>
        <source>the story ends before the video&apos;s start</source>
        <translation>動画の開始より前に記録が終わっています</translation>
    </message>
    <message>
        <source>the story&apos;s board ended: %1</source>
        <translation>記録のボードが終了しました：%1</translation>
    </message>
</context>
<context>
    <name>kel::video::VideoEncoder</name>
    <message>
        <source>the frame rate is 1 to 100 per second</source>
        <translation>フレームレートは毎秒 1～100 です</translation>
    </message>
    <message>
        <source>a GIF plays at most %1 frames per second</source>
        <translation>GIF は毎秒 %1 フレームまでです</translation>
    </message>
    <message>
        <source>the video encoder module cannot start (version %1)</source>
        <translation>動画エンコーダーモジュールを開始できません（バージョン %1）</translation>
    </message>
    <message>
        <source>the video is not open</source>
        <translation>動画が開かれていません</translation>
    </message>
</context>
<context>
    <name>kel::video::VideoMaker</name>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1分%2秒</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1秒</translation>
    </message>
    <message>
        <source>A video is being made; wait for it or cancel it.</source>
        <translation>動画を作成中です。終わるまで待つか、キャンセルしてください。</translation>
    </message>
    <message>
        <source>Animated GIF (*.gif)</source>
        <translation>アニメーション GIF (*.gif)</translation>
    </message>
    <message>
        <source>MP4 video (*.mp4)</source>
        <translation>MP4 動画 (*.mp4)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Making the video…</source>
        <translation>動画を作成中…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>動画</translation>
    </message>
    <message>
        <source>Frame %1 of %2, about %3 left</source>
        <translation>フレーム %1 / %2、残り約 %3</translation>
    </message>
    <message>
        <source>The video cannot be made: %1</source>
        <translation>動画を作成できません：%1</translation>
    </message>
</context>
<context>
    <name>kel::video::VideoOptionsDialog</name>
    <message>
        <source>Make a video</source>
        <translation>動画を作成</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>形式</translation>
    </message>
    <message>
        <source>MP4 video</source>
        <translation>MP4 動画</translation>
    </message>
    <message>
        <source>Animated GIF</source>
        <translation>アニメーション GIF</translation>
    </message>
    <message>
        <source>Frames per second</source>
        <translation>フレームレート（毎秒）</translation>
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
        <translation>サイズ</translation>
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
        <translation>範囲</translation>
    </message>
    <message>
        <source>From the last Enter to the end</source>
        <translation>最後の Enter から最後まで</translation>
    </message>
    <message>
        <source>From the last Enter to now</source>
        <translation>最後の Enter から現在まで</translation>
    </message>
    <message>
        <source>The whole story (%1)</source>
        <translation>記録全体（%1）</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>The marked stretch, in to out (%1)</source>
        <translation>指定した区間、イン点からアウト点まで（%1）</translation>
    </message>
    <message>
        <source>Save video…</source>
        <translation>動画を保存…</translation>
    </message>
    <message>
        <source>With ghosts: what really happened, see-through</source>
        <translation>ゴースト付き：実際の動きを半透明で表示</translation>
    </message>
</context>
</TS>
